// Prints the recording text of one known game, written with the board's own bit stream and text
// form, so the score page test can decode what the game itself produces.
#include <cstdio>

#include "game/board/Buffer.h"
#include "game/board/RecordingText.h"

int main() {
  Zestral::Buffer recording;
  recording.WriteByte(1);
  recording.WriteBits(2, 2);          // difficulty
  recording.WriteLong(1700000000);    // start time
  for (int event : {4, 4, 1, 3, 5, 8, 6, 7, 1, 8}) recording.WriteByte(static_cast<uint8_t>(event));
  recording.WriteByte(0);             // end of game: level, score, ships sunk
  recording.WriteLong(12);
  recording.WriteLong(4321);
  recording.WriteLong(57);
  std::puts(Saltmere::RecordingToText(recording).c_str());
  return 0;
}
