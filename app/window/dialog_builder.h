#pragma once

#include <QString>

#include <map>
#include <vector>

#include "app/window/dialog_units.h"
#include "res/dialog_template.h"

class QCheckBox;
class QDialog;
class QLineEdit;
class QWidget;

// Builds a dialog's child widgets from its template, in template order, so
// creation order is stacking order and, among tab stops, the tab order:
//   edit field      -> QLineEdit (read-only ones in a raised panel)
//   static text     -> QLabel (plain text; vertically centred for SS_CENTERIMAGE)
//   picture         -> QLabel showing the bitmap or icon at its own pixel size
//   frame           -> a QFrame, hidden unless the template makes it visible
//   scroll bar      -> ArrowScrollBar, never a tab stop
//   check box       -> WrappingCheckBox
//   push button     -> QPushButton; IDOK accepts, IDCANCEL rejects the dialog
// The dialog gets the caption, the template's font, its fixed client size
// (no resizing) and a minimise button only when the template asks for one.
// Statics, pictures and frames let mouse input through to the dialog.

namespace tarvex {

class DialogControls {
  public:
    // The widget that holds a control's text and focus (the line edit of a
    // read-only field, not its panel); nullptr for an unknown ID.
    QWidget* Item(int id) const;
    // The widget that takes the control's place on the dialog.
    QWidget* Outer(int id) const;
    QLineEdit* Edit(int id) const;
    QCheckBox* CheckBox(int id) const;

    // The controls with WS_TABSTOP, in tab order.
    const std::vector<QWidget*>& TabStops() const { return m_tabStops; }
    // Every widget made, in template order (pictures without ID included).
    const std::vector<QWidget*>& Widgets() const { return m_widgets; }
    DialogBaseUnits Units() const { return m_units; }

  private:
    friend DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);

    friend QWidget* AddControl(QDialog& dialog, DialogControls& controls,
                               const ControlTemplate& control, const DialogBaseUnits& units,
                               std::vector<QWidget*>* tabStops);
    friend bool AddTemplateRows(QDialog& dialog, DialogControls& controls,
                                const TemplateRows& rows);
    friend void RemoveTemplateRows(QDialog& dialog, DialogControls& controls,
                                   const TemplateRows& rows);

    std::map<int, QWidget*> m_items;
    std::map<int, QWidget*> m_outer;
    std::vector<QWidget*> m_tabStops;
    std::vector<QWidget*> m_widgets;
    DialogBaseUnits m_units;
    // Rows added to the template, by their controls: made once, then shown
    // and hidden.
    struct AddedControl {
        int id;
        QWidget* outer;
        QWidget* item;
        QWidget* tabStop;
    };
    struct AddedRows {
        std::vector<AddedControl> controls;
        bool shown = false;
    };
    std::map<const ControlTemplate*, AddedRows> m_addedRows;
};

DialogControls BuildDialog(QDialog& dialog, const DialogTemplate& dialogTemplate);

// Adds rows to a dialog built from rows.templateId, made as BuildDialog
// makes controls; their tab stops follow rows.tabAfterId. The controls at
// the foot move down and the dialog grows by rows.grow dialog units. Adding
// rows that are shown already does nothing. True when the rows' widgets were
// made just now (the first time), false when they were shown again.
bool AddTemplateRows(QDialog& dialog, DialogControls& controls, const TemplateRows& rows);
// Takes the rows away again: the foot and the dialog's size are the
// template's once more, and the controls, tab stops and widgets are the
// template's. The rows' widgets are hidden, not deleted (one may be running
// a handler, its context menu), and come back with AddTemplateRows.
void RemoveTemplateRows(QDialog& dialog, DialogControls& controls, const TemplateRows& rows);

// The text of a control as the widgets hold it (line edit, label, check box,
// button); the empty text for other widgets.
QString ControlText(const QWidget* widget);
void SetControlText(QWidget* widget, const QString& text);

// A Windows-1252 template text as a QString.
QString FromTemplateText(const char* text);

}  // namespace tarvex
