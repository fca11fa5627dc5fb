#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;
class QPoint;
class QWidget;

// The tooltip of an amount field or the value field: the field's own
// tooltip (the whole text when it is wider than the field) first, then the
// working of its amount, when a provider gives one. The text is built only
// when the tooltip is about to show, never on a keystroke, and is always
// shown as the characters it is: a field's text is the user's, and markup in
// it ("<h1>", "<img src=...>") is neither rendered nor loaded.
//   WorkingToolTip tip;
//   tip.SetProvider([](const QLineEdit& field) { return "100 DEM ÷ 1,95583 = …"; });
//   tip.Watch(*field);                       // the mouse's way
//   tip.ShowFor(*field, globalPos);          // the keyboard's way (Shift+F1)

namespace tarvex {

// Shows `text` as a tooltip of `widget` at globalPos, as the characters it
// is: never as markup. Every tooltip of the program's own goes this way.
void ShowPlainToolTip(const QPoint& globalPos, const QString& text, QWidget* widget);

// Hides a tooltip that shows, at once (QToolTip::hideText lets it fade
// for a while, during which it still counts as shown); false when none showed.
bool HideToolTipNow();

class WorkingToolTip : public QObject {
  public:
    // The working of a field as lines joined by "\n"; empty for none.
    using Provider = std::function<QString(const QLineEdit& field)>;

    explicit WorkingToolTip(QObject* parent = nullptr);

    void SetProvider(Provider provider) { m_provider = std::move(provider); }
    void Watch(QLineEdit& field);

    // What the field's tooltip shows now.
    QString TextFor(const QLineEdit& field) const;
    // Shows the field's tooltip at globalPos; false, and the tooltip hidden,
    // when the field has nothing to show.
    bool ShowFor(QLineEdit& field, const QPoint& globalPos) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Provider m_provider;
};

}  // namespace tarvex
