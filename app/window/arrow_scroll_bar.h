#pragma once

#include <QScrollBar>

#include <functional>

// A horizontal scroll bar used only as a pair of arrow buttons. It reports
// the scroll codes of its actions (line left 0, line right 1, page left 2,
// page right 3, thumb track 5) while a button is pressed and held, and the
// end-of-scroll code 8 when the mouse button is released. Its position
// stays in the middle of a small range, so both arrows stay active; no one
// reads it.
//
// Step() does what one click on an arrow does, for the keyboard and for
// assistive technology: the arrow's code, then the end-of-scroll code. After
// each report an accessibility value change is sent, so a screen reader can
// announce the new value (see accessible_controls.h).

namespace tarvex {

class ArrowScrollBar : public QScrollBar {
  public:
    static constexpr unsigned kLineLeft = 0;
    static constexpr unsigned kLineRight = 1;
    static constexpr unsigned kPageLeft = 2;
    static constexpr unsigned kPageRight = 3;
    static constexpr unsigned kThumbTrack = 5;
    static constexpr unsigned kEndScroll = 8;

    explicit ArrowScrollBar(QWidget* parent = nullptr);

    void SetScrollHandler(std::function<void(unsigned code)> handler);
    // Where the number the arrows change lives (the decimal places), for
    // assistive technology; 0 until it is set.
    void SetValueSource(std::function<int()> source) { m_valueSource = std::move(source); }
    int Value() const { return m_valueSource ? m_valueSource() : 0; }

    // One click on the left (kLineLeft) or right (kLineRight) arrow.
    void Step(unsigned arrowCode);

    // What assistive technology calls the two arrows.
    void SetArrowNames(const QString& left, const QString& right);
    QString ArrowName(unsigned arrowCode) const;

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Report(unsigned code);

    std::function<void(unsigned)> m_handler;
    std::function<int()> m_valueSource;
    bool m_pressed = false;
    QString m_leftName;
    QString m_rightName;
};

}  // namespace tarvex
