// Spell checking of the word list (topic, extra information, every cell)
// and of the instruction texts.
#include "session/session.h"

namespace lexi {

void Session::SpellCheckWordList() {}

void Session::SpellCheckInstructions() {}

}  // namespace lexi
