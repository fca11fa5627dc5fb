#pragma once

#include <QObject>
#include <QString>

#include <functional>

class QLineEdit;

// Shows the working of a field in its tooltip. The text is built only when
// the tooltip is about to show, never on a keystroke: the field's own
// tooltip (the whole text when it is wider than the field) comes first, the
// working's lines follow.
//   WorkingToolTip tip([](QLineEdit& field) { return "100 DEM ÷ 1,95583 = …"; });
//   tip.Watch(*field);

namespace tarvex {

class WorkingToolTip : public QObject {
  public:
    // The working of a field as lines joined by "\n"; empty for none.
    using Provider = std::function<QString(const QLineEdit& field)>;

    explicit WorkingToolTip(Provider provider, QObject* parent = nullptr);

    void Watch(QLineEdit& field);

    // What the field's tooltip shows now.
    QString TextFor(const QLineEdit& field) const;

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    Provider m_provider;
};

}  // namespace tarvex
