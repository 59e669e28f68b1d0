#include "game/building/tile_maps.h"

namespace {

// Doors stand on the floor rows 4 and 14 (and foreground row 9) between a "4"
// on their left and a "2" on their right; the elevator shaft is columns 24-27.
constexpr char BackGroundRows[] =
    "0000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000"
    "3340023340023340023340000000000233400233400233400233"
    "0000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000"
    "0000000000000000000000000000000000000000000000000000"
    "000000000000000000000bcd0000bcd000000000000000000000"
    "00000000000000000000089a000089a000000000000000000000"
    "3340023340023340023345670000567233400233400233400233"
    "0000000000000000000000000000000000000000000000000000";

// The "1" rows are the floors every actor stands on; the spaces show the
// background through.
constexpr char ForeGroundRows[] =
    "1111111111111111111111111111111111111111111111111111"
    "                                                    "
    "                     bcd    bcd                     "
    "                     89a    89a                     "
    "                     567    567                     "
    "1111111111111111111111111111111111111111111111111111"
    "                                                    "
    "                     bcd    bcd                     "
    "                     89a    89a                     "
    "334  2334  2334  2334567    5672334  2334  2334  233"
    "1111111111111111111111111111111111111111111111111111"
    "                                                    "
    "                                                    "
    "                                                    "
    "                                                    "
    "1111111111111111111111111111111111111111111111111111";

// Another length would change the layers' height: the text is laid out in rows of 52.
static_assert(sizeof(BackGroundRows) - 1 == 52 * 16);
static_assert(sizeof(ForeGroundRows) - 1 == 52 * 16);

}  // namespace

const std::string_view BackGroundMap{BackGroundRows, sizeof(BackGroundRows) - 1};
const std::string_view ForeGroundMap{ForeGroundRows, sizeof(ForeGroundRows) - 1};
