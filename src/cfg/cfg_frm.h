// TCfgFrm: the settings dialog. It shows the values read at start, writes
// three of them on OK, and shows the saver window for a test run.
#pragma once
#include <QDialog>

class QCheckBox;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QScrollBar;
class QSpinBox;

namespace lw {

class ImageView;

class TCfgFrm : public QDialog {
  Q_OBJECT
public:
  explicit TCfgFrm(QWidget* parent = nullptr);
  void setVisible(bool visible) override;

  // The components, in the form's declaration order.
  QPushButton* btnOK;
  QPushButton* btnCancel;
  QPushButton* btnTest;
  QFrame* Shape1;
  QLabel* Label4;
  QLabel* Label5;
  QLabel* Label6;
  QLabel* Label7;
  QLabel* Label8;
  ImageView* Image1;
  QGroupBox* GroupBox1;
  QLabel* Label9;
  QSpinBox* ChgMin;
  QGroupBox* GroupBox2;
  QLabel* Label1;
  QLabel* Label2;
  QScrollBar* Badness;
  QLabel* BadnessValue;  // shows Badness's position
  QCheckBox* SoundState;

  void btnOKClick();
  void btnCancelClick();
  void btnTestClick();

  // Esc and the window's close button cancel.
  void reject() override;

protected:
  void closeEvent(QCloseEvent* e) override;

private:
  void FormCreate();
  void CloseDialog();
  // The number in ChgMin's text.
  int ChgMinValue() const;
};

// The settings dialog, created at start in both modes.
extern TCfgFrm* cfgFrm;

}  // namespace lw
