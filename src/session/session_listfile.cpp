// The word list's own file: Save writes there without a dialogue, but not
// over changes another program made since, and a second program that opens
// the same list is told that it is open here.
#include "session/list_marker.h"
#include "session/session.h"

namespace lexi {
namespace {

std::string FileName(const std::filesystem::path& file) { return file.filename().string(); }

}  // namespace

void Session::TrackListFile(const std::optional<std::filesystem::path>& file, bool replaced) {
  if (replaced) lengthComplaintShown_.clear();
  listFile_ = file;
  listFileTime_ = {};
  listFileSize_ = 0;
  if (!file) {
    if (marker_) marker_->Clear();
    return;
  }
  std::error_code ec;
  listFileTime_ = std::filesystem::last_write_time(*file, ec);
  listFileSize_ = std::filesystem::file_size(*file, ec);
  FollowListLanguage(*file, replaced);
  if (marker_ && marker_->Mark(*file)) {
    prompts_.Info(Arg(Translate("Session",
                                "\"%1\" is also open in another Lexiforge window.\r\r"
                                "Whichever window saves last replaces what the other saved; "
                                "Save asks before it replaces changes made elsewhere."),
                      FileName(*file)));
  }
}

bool Session::ListFileChangedElsewhere() const {
  if (!listFile_) return false;
  std::error_code ec;
  if (!std::filesystem::exists(*listFile_, ec)) return false;  // gone: nothing to lose
  const auto time = std::filesystem::last_write_time(*listFile_, ec);
  if (ec) return false;
  const auto size = std::filesystem::file_size(*listFile_, ec);
  return time != listFileTime_ || (!ec && size != listFileSize_);
}

bool Session::SaveWordList() {
  if (listFile_ && IsWordListFile(*listFile_)) {
    view_.FlushPendingEdits();
    return WriteList(*listFile_);
  }
  return RunSave(true);
}

}  // namespace lexi
