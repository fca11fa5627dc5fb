#pragma once

#include <QCheckBox>

// A check box whose text wraps onto further lines within the control's
// width, vertically centred beside the box, as a multi-line check box does.
// A click anywhere on the control toggles it.

namespace tarvex {

class WrappingCheckBox : public QCheckBox {
  public:
    explicit WrappingCheckBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    QRect TextRect() const;
};

}  // namespace tarvex
