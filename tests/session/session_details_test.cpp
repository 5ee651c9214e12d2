// Small things a teacher notices: the word count's grammar, a tip that
// moves on, a long word said once for its file.
#include <string>

#include "activities/catalogue.h"
#include "activities_fixture.h"

namespace lexi::testing {
namespace {

TEST_F(SessionTest, OneRowIsOneWordAvailable) {
  StartSession();
  Activate();
  Type(1, "apple");
  session->CommitGridEdits();
  EXPECT_EQ(view->panes[2], "1 Word Available");
  Type(2, "pear");
  session->CommitGridEdits();
  EXPECT_EQ(view->panes[2], "2 Words Available");
}

TEST_F(SessionTest, TheStartTipMovesOnAtEachStart) {
  WriteText(folders.SettingsFile, "[Preferences]\r\nShowTips=1\r\nTipNumber=3\r\n");
  StartSession();
  EXPECT_EQ(session->StartupTip(), 3);
  EXPECT_NE(Ini().find("TipNumber=4"), std::string::npos);
  StartSession();
  EXPECT_EQ(session->StartupTip(), 4);

  // With the tips off, the number stays.
  WriteText(folders.SettingsFile, "[Preferences]\r\nShowTips=0\r\nTipNumber=7\r\n");
  StartSession();
  StartSession();
  EXPECT_EQ(session->StartupTip(), 7);
}

TEST_F(ActivitiesTest, AWordTooLongInAFileIsReportedOnceForThatFile) {
  const std::string longWord(35, 'x');
  WriteText(Docs() / "long.wlc", "Long\r\n" + longWord + ",clue\r\nox,beast\r\ncat,pet\r\n");
  WriteText(Docs() / "long2.wlc", "Long\r\n" + longWord + ",clue\r\nox,beast\r\n");
  StartActivities();
  ASSERT_TRUE(session->OpenWordList(Docs() / "long.wlc"));
  session->GoToActivities();
  session->ChooseActivity(kCryptoList);
  session->ChooseActivity(kJuggle);
  session->ProgNewActBtnClick();
  EXPECT_EQ(prompts->Count("error: " + longWord), 1);

  // Another file with the same fault says so again, once.
  ASSERT_TRUE(session->OpenWordList(Docs() / "long2.wlc"));
  session->ChooseActivity(kCryptoList);
  session->ChooseActivity(kJuggle);
  EXPECT_EQ(prompts->Count("error: " + longWord), 2);
}

}  // namespace
}  // namespace lexi::testing
