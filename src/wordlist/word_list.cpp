#include "wordlist/word_list.h"
