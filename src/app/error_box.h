// The error unit's message boxes. ErrorBox shows the message dialog, and
// when that cannot be built, the simplest box there is; one box at a time,
// by the rule every shell shares (saver/error_boxes.h), which also puts
// every text on standard error.
#pragma once
#include <string>

namespace lw {

class ErrorReport;

enum class TMsgDlgType { mtWarning, mtError, mtInformation, mtConfirmation, mtCustom };

// Buttons, as a set of bits.
enum TMsgDlgBtn : unsigned {
  mbYes = 1u << 0, mbNo = 1u << 1, mbOK = 1u << 2, mbCancel = 1u << 3,
  mbAbort = 1u << 4, mbRetry = 1u << 5, mbIgnore = 1u << 6,
};

// The button results; mrNone when no box was shown.
enum : int { mrNone = 0, mrOk = 1, mrCancel = 2, mrAbort = 3, mrRetry = 4, mrIgnore = 5, mrYes = 6, mrNo = 7 };

// The system message box's flags: system modal with the stop icon.
inline constexpr unsigned kSystemModalStop = 0x1010;

// Where boxes are shown; tests put their own in.
class ErrorBoxBackend {
public:
  virtual ~ErrorBoxBackend() = default;
  // The platform's modal message dialog, captioned after its type. May throw.
  virtual int MessageDlg(const std::string& text, TMsgDlgType type, unsigned buttons, int helpContext);
  // The simplest box there is, with no owner window.
  virtual int SystemBox(const std::string& text, const std::string& caption, unsigned flags);
};
void SetErrorBoxBackend(ErrorBoxBackend* backend);  // nullptr: the default

// Under "/S" a box must not keep the saver from ending: it blocks no other
// window, so input anywhere still reaches the saver's watch, and it goes
// when the main window closes.
void SetErrorBoxesOverTheSaver(bool on);

// Raises EAbort, showing nothing, once the application is terminating.
int ErrorBox(const std::string& text, const char* caption, TMsgDlgType type, unsigned buttons,
             int helpContext);
// ErrorBox with caption "Error", the error type, OK only, help context 0.
void ShowError(const std::string& text);

// The application's report in saver and dialog mode: ShowError.
ErrorReport& ErrorBoxReport();

// The platform's caption for a dialog type.
const char* DialogCaption(TMsgDlgType type);

}  // namespace lw
