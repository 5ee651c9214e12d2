#include "activities/activity_state.h"
