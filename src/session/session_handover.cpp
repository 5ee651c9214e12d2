// The hand-over from the word list to the activities page ("Go To
// Activities"). The activities side takes this over when its options panel
// is in place.
#include "session/session.h"

namespace lexi {

void Session::OpenActivitiesPage() {
  activity.ActivityType = kNoActivity;
  view_.SetWindowTitle(list.WLName1);
  activity.LastBuiltType = kNoActivity;
  activity.PanelReady = false;
  buildFailure_.clear();
  view_.ShowPage(Page::PrintAct);
  SetUpOptionsPanel();
}

}  // namespace lexi
