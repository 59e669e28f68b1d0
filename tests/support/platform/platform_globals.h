#pragma once

// The mixer closed, SDL quit and the tick count real again: the next test starts them afresh.
void ResetPlatformGlobals();
