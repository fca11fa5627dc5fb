#pragma once

#include <QScrollBar>

#include <functional>

// A horizontal scroll bar used only as a pair of arrow buttons. It reports
// the scroll codes of its actions (line left 0, line right 1, page left 2,
// page right 3, thumb track 5) while a button is pressed and held, and the
// end-of-scroll code 8 when the mouse button is released. Its position
// stays in the middle of a small range, so both arrows stay active; no one
// reads it.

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

  protected:
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

  private:
    void Report(unsigned code);

    std::function<void(unsigned)> m_handler;
    bool m_pressed = false;
};

}  // namespace tarvex
