#include "saver/error_boxes.h"

#include <algorithm>

namespace lw {

ErrorBoxes::ErrorBoxes(std::function<void(const std::string&)> show, Log log)
    : show_(std::move(show)), log_(std::move(log)) {}

void ErrorBoxes::Report(const std::string& text) {
  Show(text, [this, text] { show_(text); });
}

void ErrorBoxes::Show(const std::string& text, std::function<void()> box) {
  if (closed_) {
    log_(text);
    return;
  }
  if (open_) {
    const bool known = text == openText_ || std::any_of(waiting_.begin(), waiting_.end(),
                                                         [&](const Waiting& w) { return w.text == text; });
    if (known) return;
    log_(text);
    waiting_.push_back({text, std::move(box)});
    return;
  }
  log_(text);
  open_ = true;
  openText_ = text;
  if (returnsAtOnce_) {
    box();
    return;
  }
  // A box that throws still closes; the boxes after it are dropped with it.
  struct Closed {
    ErrorBoxes& b;
    ~Closed() {
      b.open_ = false;
      b.openText_.clear();
      b.waiting_.clear();
    }
  } closed{*this};
  box();
  while (!waiting_.empty() && !closed_) {
    Waiting next = std::move(waiting_.front());
    waiting_.pop_front();
    openText_ = next.text;
    next.box();
  }
}

void ErrorBoxes::BoxClosed() {
  if (!open_) return;
  if (waiting_.empty() || closed_) {
    open_ = false;
    openText_.clear();
    waiting_.clear();
    return;
  }
  Waiting next = std::move(waiting_.front());
  waiting_.pop_front();
  openText_ = next.text;
  next.box();
}

void ErrorBoxes::CloseForGood() {
  closed_ = true;
  waiting_.clear();
}

void LoggedOnce::Report(const std::string& text) {
  if (logged_.insert(text).second) log_(text);
}

}  // namespace lw
