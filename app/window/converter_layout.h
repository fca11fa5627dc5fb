#pragma once

#include <QObject>
#include <QRect>
#include <QSize>
#include <QString>
#include <QStringList>

#include <array>
#include <span>
#include <vector>

#include "app/window/window_controls.h"
#include "core/currency.h"

class QDialog;
class QGridLayout;
class QHBoxLayout;
class QLabel;
class QLineEdit;

// The converter window's widgets in Qt layouts, sized by the window's font:
//
//   [code][value field      ]   [logo]      the value of the input, the logo
//   [EUR ][amount field     ]  [flag]   |   [SIT ][amount field   ]  [flag]
//   [DEM ][amount field     ]  [flag]   |   ...  further columns, when the
//   ...                                 |        screen is too low for one
//   [places text     ] [x] rounding             the foot under the rows, from
//   [<][>] exakt           check box             the left
//
// Every row is a code label as high as its field, the field and the flag at
// the field's top edge; the rows are a flag's height and a pixel apart, or,
// packed without their flags, a field's height and a pixel. The fields grow
// with the window's width (each column's alike); the height is the rows'.
// The logo's frame lies right of the value field, from the window's top,
// reaching a little into the first row beside the EUR flag; it is never
// shown, and places the logo and its click.
//
// Widgets are made once: the value field, the foot and the thirteen rows
// EUR..GRD with the window, the later currencies' nine rows at their first
// showing; then only shown, hidden and placed anew.

namespace tarvex {

// How the rows go: so many in each column (the last may hold fewer), with
// their flags or packed without them.
struct RowFlow {
    int rowsPerColumn = 1;
    bool compact = false;
};

// Columns of rows with their flags, at most; packed rows may take more.
inline constexpr int kMaxRowColumns = 3;

class ConverterLayout : public QObject {
  public:
    explicit ConverterLayout(QDialog& window);

    WindowControls& Controls() { return m_controls; }
    const WindowControls& Controls() const { return m_controls; }

    // Shows these rows in this order, top to bottom and then in further
    // columns as the flow says; the others' widgets are hidden and not found
    // by their numbers. Tab order: the shown fields in this order, then the
    // value field and the check box. True when widgets were made just now
    // (the later currencies' rows, at their first showing).
    bool Arrange(std::span<const int> rows, RowFlow flow);
    RowFlow Flow() const { return m_flow; }

    // The flow whose window, with `frame` pixels of frame beyond its client
    // area, fits `available`: with flags in the fewest columns that fit, up
    // to kMaxRowColumns; where none does, packed in the fewest columns that
    // fit; where even that does not, packed in as many as the width holds.
    // With the 8-point font of 13-pixel lines:
    //   22 rows, 1280 x 1024 px: one column of 22 (716 px high)
    //   22 rows, 1280 x 600 px: two columns of 11
    //   22 rows, 640 x 400 px (1280 x 800 at scale 2): packed, two of 11
    //   22 rows, 512 x 320 px (1280 x 800 at scale 2.5): packed, three of 8
    RowFlow FlowFor(std::span<const int> rows, QSize available, QSize frame) const;

    // The smallest client size of the window as arranged: its height is the
    // window's, its width the least the window may have.
    QSize NaturalSize() const;
    // The same for `rowCount` rows in `columns` columns, before arranging
    // them, with the foot as NaturalSize last measured it.
    QSize SizeFor(int rowCount, int columns, bool compact) const;

    // Every amount field, and the value field, wide enough for `widest`;
    // true when that changed their width.
    bool FitFieldsTo(const QString& widest);
    // The places text as wide as the longest of `texts` (and a field at
    // least), so that the foot keeps its place as the number of places changes.
    void FitPlacesText(const QStringList& texts);

    // The font's character width (CharacterWidth) and line height, which
    // the window's gaps and margins are counted in.
    int CharWidth() const { return m_charWidth; }
    int LineHeight() const { return m_lineHeight; }

    // The logo's frame in window coordinates.
    QRect LogoFrame() const;
    // The note that exact arithmetic is on, beside the arrows.
    QLabel* ExactNote() const { return m_exactNote; }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    struct Row {
        QLabel* code = nullptr;
        QLineEdit* field = nullptr;
        QLabel* flag = nullptr;
    };
    void MakeValueAndLogo();
    void MakeFoot();
    void MakeRow(int row);
    // The gaps before a flag and after it, to the next column.
    int FlagGap() const;
    int ColumnGap() const;
    void PlaceLogo();
    void InvalidateFoot() const;

    QDialog& m_window;
    WindowControls m_controls;
    QGridLayout* m_grid = nullptr;
    QHBoxLayout* m_foot = nullptr;
    QWidget* m_valuePanel = nullptr;
    QWidget* m_logoFrame = nullptr;
    QLabel* m_exactNote = nullptr;
    std::array<Row, kAllCurrencyCount> m_rows{};
    std::vector<int> m_shown;
    RowFlow m_flow;
    int m_fieldWidth = 0;
    // An amount field's height, which every code label and the value field
    // take, and the width of the widest code.
    int m_fieldHeight = 0;
    int m_codeWidth = 0;
    int m_charWidth = 0;
    int m_lineHeight = 0;
    QStringList m_placesTexts;
    // The foot's least size when NaturalSize last measured it.
    mutable QSize m_footSize;
};

// The widest amount the window writes with `places` decimals: a sign, ten
// integer digits (a value of six whole digits in the currency that makes the
// most of it, MTL into ITL) in groups, the decimal mark and the places, each
// digit the font's widest.
//   under de_DE at 9 places: "-8.888.888.888,888888888"
QString WidestAmount(const QLineEdit& field, int places, char decimalPoint, char separator);

}  // namespace tarvex
