/*
 * Maps the numeric image, sound and font ids to the names the loader uses, through three fixed
 * tables kept in enum order. Each table has a static_assert against its count, so adding an id
 * without a name, or a name without an id, stops the build. ImageName, SoundName and
 * FontDescriptor share one range-checked lookup and give null for any id outside its table, so
 * callers must check the result before loading.
 */
#include "game/board/GameIds.h"

#include <iterator>

namespace Saltmere {
namespace {

// Position is the id: "title" is image 0, and reordering the entries changes which art every
// ImageId loads.
constexpr const char* kImageNames[] = {
    "title", "smsparkle", "backdrop", "font1", "font2", "dialog", "dialogwood", "editbox",
    "pirate", "goodship", "islands", "rubble", "redpirate", "whirl", "monster", "scorefont",
    "buttonpushed", "litbuttontext", "unlitbuttontext", "dialogskull", "dbuttonblack", "yesno",
    "goldbar", "slidertrack", "sliderthumb", "unchecked", "checked", "optionback",
    "optionsbutton", "mermaids", "cannon", "extralife", "bonusback", "bonuschest", "bonusx",
    "goodshipwhirl", "bluepirate", "bonusship", "anchor", "introscreen", "introwheels",
    "introbuttons", "grid", "mediumfont", "cannonshadow", "cannonblast", "wake", "wakebright",
    "highscorepanel", "gameover", "dbuttonwood", "piratehead", "pirateeye", "piratemouth2",
    "piratemouth3", "piratemouth4", "piratemouth5", "tutfont", "next", "arrowvert", "arrowdiag",
    "crosshair", "cursorshovel", "difflevel", "whirlappear", "whirldisappear", "light",
    "internethighscore", "enemyarrows", "grave", "dbuttonclear", "cursor1", "pointer2",
    "overhand", "typer", "quillfoxlogo", "quillfoxurl", "water", "skullbottomlayer",
    "skulltoplayer", "pupil", "quittowindowslit", "quittowindowsunlit", "piratemap",
    "mapbuttonlit", "mapbuttonunlit", "mapdot", "mapx"};
static_assert(std::size(kImageNames) == IMAGE_COUNT);

constexpr const char* kSoundNames[] = {
    "click", "moveevil", "movegood", "boom", "explode", "explode2", "bonusdig", "bonusgraves",
    "whirlout", "whirlin", "sink", "reappear", "bonusship", "monster", "talkdavyjoneslocker",
    "talkwelcometosaltmere", "talkarrmatey", "talkwalktheplank", "talklandlubber",
    "talkhoistsail", "talkallhands", "talkayeaye", "bonuslose"};
static_assert(std::size(kSoundNames) == SOUND_COUNT);

// Paths relative to the working directory with backslash separators, one descriptor per FontId in
// order.
constexpr const char* kFontDescriptors[] = {
    "data\\font1.txt", "data\\ItalianOldStyleMT11Bold.txt", "data\\ItalianOldStyleMT22Bold.txt",
    "data\\scorefont.txt", "data\\yesno.txt", "data\\mediumfont.txt", "data\\tutfont.txt"};
static_assert(std::size(kFontDescriptors) == FONT_COUNT);

template <size_t N>
const char* Lookup(const char* const (&table)[N], int id) {
  // The lower bound matters because ids are plain ints: id -1 and id IMAGE_COUNT both give null
  // instead of reading outside the table.
  return id >= 0 && id < static_cast<int>(N) ? table[id] : nullptr;
}

}  // namespace

const char* ImageName(int id) { return Lookup(kImageNames, id); }
const char* SoundName(int id) { return Lookup(kSoundNames, id); }
const char* FontDescriptor(int id) { return Lookup(kFontDescriptors, id); }

}  // namespace Saltmere
