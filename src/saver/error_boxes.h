// Where a shell's error texts go. A saver or a dialog shows them in boxes,
// one at a time; a daemon's hack or a preview, which must not open windows of
// its own, writes them to the log alone, each distinct text once.
#pragma once
#include <deque>
#include <functional>
#include <set>
#include <string>

#include "saver/error_text.h"

namespace lw {

class ErrorReport {
public:
  virtual ~ErrorReport() = default;
  virtual void Report(const std::string& text) = 0;
};

// One box at a time. A text goes to the log when it is taken; while a box is
// open (its loop still runs the scene, which may fail again) a text that is
// open or waiting is dropped and any other waits until the boxes before it
// have closed.
class ErrorBoxes : public ErrorReport {
public:
  using Log = std::function<void(const std::string& text)>;
  // `show` opens the shell's box for Report and returns when it is closed.
  explicit ErrorBoxes(std::function<void(const std::string& text)> show = {}, Log log = LogError);

  void Report(const std::string& text) override;
  // The same, with the box that shows it: a shell whose boxes differ (caption,
  // buttons) gives each its own. `box` runs now or once its turn comes.
  void Show(const std::string& text, std::function<void()> box);
  // The process is ending: waiting boxes are dropped and later texts go to
  // the log alone. The open box is the shell's to close.
  void CloseForGood();
  bool Open() const { return open_; }

  // For a shell whose box does not hold the thread (a web page): each box
  // opens and returns at once, and the shell calls BoxClosed when the user
  // has closed it; the rules above hold all the same.
  void BoxesReturnAtOnce() { returnsAtOnce_ = true; }
  void BoxClosed();

private:
  struct Waiting {
    std::string text;
    std::function<void()> box;
  };
  std::function<void(const std::string&)> show_;
  Log log_;
  bool open_ = false;
  bool closed_ = false;
  bool returnsAtOnce_ = false;
  std::string openText_;
  std::deque<Waiting> waiting_;
};

// The log alone, each distinct text once: a failing cue comes up again and
// again, and a log needs it once.
class LoggedOnce : public ErrorReport {
public:
  explicit LoggedOnce(ErrorBoxes::Log log = LogError) : log_(std::move(log)) {}
  void Report(const std::string& text) override;

private:
  ErrorBoxes::Log log_;
  std::set<std::string> logged_;
};

}  // namespace lw
