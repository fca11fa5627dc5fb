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
    // Where the text is drawn, wrapped at spaces.
    QRect TextRect() const;
    // The flags the text is drawn with.
    static constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

};

}  // namespace tarvex
