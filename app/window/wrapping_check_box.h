#pragma once

#include <QCheckBox>

// A check box whose text wraps onto further lines within the control's
// width, vertically centred beside the box, as a multi-line check box does.
// A click anywhere on the control toggles it. Its size is the narrowest in
// which the text wraps into two lines, with a little room above and below.

namespace tarvex {

class WrappingCheckBox : public QCheckBox {
  public:
    explicit WrappingCheckBox(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;
    // The lines the text wraps onto.
    static constexpr int kLines = 2;
    // Where the text is drawn, wrapped at spaces.
    QRect TextRect() const;
    // The flags the text is drawn with.
    static constexpr int kTextFlags = Qt::AlignLeft | Qt::AlignVCenter | Qt::TextWordWrap;

  protected:
    void paintEvent(QPaintEvent* event) override;
    bool hitButton(const QPoint& pos) const override;

  private:
    // The size for the text and font it was worked out for.
    mutable QString m_hintText;
    mutable QFont m_hintFont;
    mutable QSize m_hint;
};

}  // namespace tarvex
