#include <QAccessible>
#include <QAccessibleActionInterface>
#include <QAccessibleValueInterface>

#include <array>
#include <set>
#include <vector>

#include "app/window/window_accessibility.h"
#include "app/window/window_language.h"
#include "res/web_pages.h"
#include "tests/window/window_fixture.h"

namespace {

using tarvex::kIdPlacesLabel;

QAccessibleInterface* Accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    EXPECT_NE(iface, nullptr);
    return iface;
}

// The interfaces that relate to `iface` as `relation` (label of, labelled by).
std::vector<QAccessibleInterface*> Related(QAccessibleInterface* iface,
                                           QAccessible::Relation relation) {
    std::vector<QAccessibleInterface*> related;
    for (const auto& pair : iface->relations(relation)) {
        related.push_back(pair.first);
    }
    return related;
}

bool Contains(const std::vector<QAccessibleInterface*>& list, QAccessibleInterface* iface) {
    return std::find(list.begin(), list.end(), iface) != list.end();
}

// The children of the window's interface with the given role.
std::vector<QAccessibleInterface*> ChildrenWithRole(QWidget& window, QAccessible::Role role) {
    std::vector<QAccessibleInterface*> found;
    QAccessibleInterface* dialog = Accessible(&window);
    for (int i = 0; i < dialog->childCount(); ++i) {
        QAccessibleInterface* child = dialog->child(i);
        if (child != nullptr && child->role() == role) found.push_back(child);
    }
    return found;
}

struct LanguageCase {
    const char* name;
    bool german;
    std::array<const char*, 13> fieldNames;
    const char* valueName;  // after 100 was typed into DEM
    const char* value;
    const char* placesName;
    const char* placesValue;
    const char* lessName;
    const char* moreName;
    const char* roundName;
    const char* logoName;
};

const LanguageCase kGerman{
    "German",
    true,
    {"Euro (EUR)", "Deutsche Mark (DEM)", "Belgischer Franc (BEF)", "Spanische Peseta (ESP)",
     "Französischer Franc (FRF)", "Irisches Pfund (IEP)", "Italienische Lira (ITL)",
     "Luxemburgischer Franc (LUF)", "Niederländischer Gulden (NLG)",
     "Österreichischer Schilling (ATS)", "Portugiesischer Escudo (PTE)", "Finnische Mark (FIM)",
     "Griechische Drachme (GRD)"},
    "Wert der Eingabe (DEM)",
    "100,00",
    "Dezimalstellen",
    "2 Dezimalstellen",
    "eine Dezimalstelle weniger",
    "eine Dezimalstelle mehr",
    "Runden nach (EG) 1103/97",
    "Homepage öffnen",
};
const LanguageCase kEnglish{
    "English",
    false,
    {"Euro (EUR)", "Deutsche Mark (DEM)", "Belgian franc (BEF)", "Spanish peseta (ESP)",
     "French franc (FRF)", "Irish pound (IEP)", "Italian lira (ITL)", "Luxembourg franc (LUF)",
     "Dutch guilder (NLG)", "Austrian schilling (ATS)", "Portuguese escudo (PTE)",
     "Finnish markka (FIM)", "Greek drachma (GRD)"},
    "Value of the input (DEM)",
    "100.00",
    "Decimal places",
    "2 decimal places",
    "one decimal place less",
    "one decimal place more",
    "Round per (EC) No\u00A01103/97",
    "Open the home page",
};

void PrintTo(const LanguageCase& c, std::ostream* os) { *os << c.name; }

class AccessibleWindow : public WindowTest, public ::testing::WithParamInterface<LanguageCase> {
  protected:
    // DEM 100 remembered, so every field has a value.
    tarvex::TarvexDialogWindow& OpenWithAmount() {
        Store("ID", 1001);
        Store("Betrag", "100");
        return Open(GetParam().german);
    }
};

TEST_P(AccessibleWindow, AmountFieldsAreNamedByCurrencyAndLabelledByTheirCode) {
    const LanguageCase& c = GetParam();
    OpenWithAmount();
    for (int row = 0; row < 13; ++row) {
        SCOPED_TRACE(c.fieldNames[static_cast<std::size_t>(row)]);
        QAccessibleInterface* field = Accessible(Edit(1000 + row));
        ASSERT_NE(field, nullptr);
        EXPECT_EQ(field->text(QAccessible::Name),
                  QString::fromUtf8(c.fieldNames[static_cast<std::size_t>(row)]));
        EXPECT_EQ(field->role(), QAccessible::EditableText);
        EXPECT_EQ(field->text(QAccessible::Value), Text(1000 + row));
        EXPECT_FALSE(field->text(QAccessible::Description).isEmpty());
        QAccessibleInterface* code = Accessible(m_window->Controls().Item(1016 + row));
        EXPECT_TRUE(Contains(Related(field, QAccessible::Label), code));
        EXPECT_TRUE(Contains(Related(code, QAccessible::Labelled), field));
    }
    EXPECT_EQ(Accessible(Edit(1001))->text(QAccessible::Value), "100");
}

TEST_P(AccessibleWindow, ValueFieldSaysWhatItShowsWithTheCode) {
    const LanguageCase& c = GetParam();
    OpenWithAmount();
    QAccessibleInterface* value = Accessible(Edit(tarvex::kIdValueField));
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->text(QAccessible::Name), QString::fromUtf8(c.valueName));
    EXPECT_EQ(value->role(), QAccessible::EditableText);
    EXPECT_EQ(value->text(QAccessible::Value), c.value);
    EXPECT_TRUE(value->state().readOnly);
    // The code label sits beside the field's raised panel, not beside the
    // field, so only the label's side of the relation is there.
    QAccessibleInterface* code = Accessible(m_window->Controls().Item(tarvex::kIdValueCodeLabel));
    EXPECT_TRUE(Contains(Related(code, QAccessible::Labelled), value));
}

TEST_P(AccessibleWindow, ScrollBarAndItsArrowsAreNamedAndCarryThePlaces) {
    const LanguageCase& c = GetParam();
    OpenWithAmount();
    QAccessibleInterface* bar = Accessible(PlacesBar());
    ASSERT_NE(bar, nullptr);
    EXPECT_EQ(bar->text(QAccessible::Name), QString::fromUtf8(c.placesName));
    EXPECT_EQ(bar->role(), QAccessible::ScrollBar);
    EXPECT_EQ(bar->text(QAccessible::Value), QString::fromUtf8(c.placesValue));
    QAccessibleValueInterface* value = bar->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 2);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 9);
    QAccessibleInterface* label = Accessible(m_window->Controls().Item(kIdPlacesLabel));
    EXPECT_TRUE(Contains(Related(bar, QAccessible::Label), label));

    ASSERT_EQ(bar->childCount(), 2);
    const char* names[] = {c.lessName, c.moreName};
    for (int i = 0; i < 2; ++i) {
        QAccessibleInterface* arrow = bar->child(i);
        ASSERT_NE(arrow, nullptr);
        EXPECT_EQ(arrow->text(QAccessible::Name), QString::fromUtf8(names[i]));
        EXPECT_EQ(arrow->role(), QAccessible::Button);
        EXPECT_EQ(arrow->parent(), bar);
        EXPECT_EQ(bar->indexOfChild(arrow), i);
        // The arrow's rectangle is where a click on it lands.
        const QPoint centre = PlacesBar()->mapToGlobal(ArrowCentre(i == 1));
        EXPECT_TRUE(arrow->rect().contains(centre));
        ASSERT_NE(arrow->actionInterface(), nullptr);
        EXPECT_TRUE(arrow->actionInterface()->actionNames().contains(
            QAccessibleActionInterface::pressAction()));
    }
}

TEST_P(AccessibleWindow, CheckBoxIsNamedByItsText) {
    const LanguageCase& c = GetParam();
    OpenWithAmount();
    QAccessibleInterface* box = Accessible(RoundBox());
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(box->text(QAccessible::Name), QString::fromUtf8(c.roundName));
    EXPECT_EQ(box->role(), QAccessible::CheckBox);
    EXPECT_FALSE(box->state().checked);
    RoundBox()->click();
    EXPECT_TRUE(box->state().checked);
}

TEST_P(AccessibleWindow, LogoIsAVisibleLinkAndTheFlagsAreNotAnnounced) {
    const LanguageCase& c = GetParam();
    auto& window = OpenWithAmount();
    const auto links = ChildrenWithRole(window, QAccessible::Link);
    ASSERT_EQ(links.size(), 1u);
    EXPECT_EQ(links[0]->text(QAccessible::Name), QString::fromUtf8(c.logoName));
    EXPECT_FALSE(links[0]->state().invisible);
    const QRect frame = window.Controls().Item(tarvex::kIdLogoFrame)->geometry();
    EXPECT_EQ(links[0]->rect(), QRect(window.mapToGlobal(frame.topLeft()), frame.size()));

    // Thirteen flags are left out; everything else is there, each only once,
    // the note of exact arithmetic among them (hidden while it is off).
    EXPECT_TRUE(ChildrenWithRole(window, QAccessible::Graphic).empty());
    QAccessibleInterface* dialog = Accessible(&window);
    const int widgets = static_cast<int>(window.Controls().Widgets().size());
    EXPECT_EQ(dialog->childCount(), widgets - 13);
    for (int i = 0; i < dialog->childCount(); ++i) {
        EXPECT_EQ(dialog->indexOfChild(dialog->child(i)), i);
    }
    EXPECT_EQ(dialog->text(QAccessible::Name), "Tarvex");
}

INSTANTIATE_TEST_SUITE_P(Window, AccessibleWindow, ::testing::Values(kGerman, kEnglish),
                         [](const auto& info) { return std::string(info.param.name); });

// The flags of the later rows are decoration also when they were made with
// only one of them shown (a Bulgarian's lev after the euro), and later come.
TEST_F(WindowTest, FlagsOfRowsMadeHiddenAreNotAnnouncedWhenTheyCome) {
    auto& window = OpenIn("bg_BG", "bg_BG");
    EXPECT_TRUE(ChildrenWithRole(window, QAccessible::Graphic).empty());
    window.Converter().ShowLaterCurrencies(true);
    ASSERT_NE(Edit(1040), nullptr);
    EXPECT_TRUE(ChildrenWithRole(window, QAccessible::Graphic).empty());
}

// That the change is announced (a value change event of the scroll bar) is
// checked over a real AT-SPI bus by atspi_tree.py: Qt delivers accessibility
// events only while a platform bridge is active, which the offscreen
// platform never is.
// The names are kept by code: every code of the currency table has its own
// name in every language, wherever its row stands.
TEST(CurrencyNames, EveryCodeOfTheTableHasItsOwnNameInEveryLanguage) {
    tarvex::WindowLanguage language;
    for (const tarvex::LanguageName& each : tarvex::WindowLanguages()) {
        ASSERT_TRUE(language.Load(QString::fromLatin1(each.code)));
        std::set<QString> names;
        for (int row = 0; row < tarvex::kAllCurrencyCount; ++row) {
            const QString name = tarvex::CurrencyName(row);
            EXPECT_FALSE(name.isEmpty()) << tarvex::kCurrencyTable[row].code;
            names.insert(name);
        }
        EXPECT_EQ(names.size(), static_cast<std::size_t>(tarvex::kAllCurrencyCount)) << each.code;
    }
    ASSERT_TRUE(language.Load(QStringLiteral("de")));
    EXPECT_EQ(tarvex::CurrencyName(1), QStringLiteral("Deutsche Mark"));
    EXPECT_TRUE(tarvex::CurrencyName(tarvex::kAllCurrencyCount).isEmpty());
    ASSERT_TRUE(language.Load(QStringLiteral("en")));
    EXPECT_EQ(tarvex::CurrencyName(21), QStringLiteral("Bulgarian lev"));
    ASSERT_TRUE(language.Load(QStringLiteral("bg")));
    EXPECT_EQ(tarvex::CurrencyName(21), QString::fromUtf8("български лев"));
}

TEST_F(WindowTest, PressingAnArrowChangesThePlacesAsAClickDoes) {
    Store("ID", 1001);
    Store("Betrag", "100");
    Open(true);
    QAccessibleInterface* bar = Accessible(PlacesBar());
    ASSERT_EQ(bar->childCount(), 2);
    bar->child(1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Text(kIdPlacesLabel), "3 Dezimalstellen");
    EXPECT_EQ(Stored("Kommastellen").toInt(), 3);
    EXPECT_EQ(Text(1000), "51,129");
    EXPECT_EQ(bar->text(QAccessible::Value), "3 Dezimalstellen");
    EXPECT_EQ(bar->valueInterface()->currentValue().toInt(), 3);

    bar->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    bar->child(0)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_EQ(Text(kIdPlacesLabel), "1 Dezimalstelle");
    EXPECT_EQ(Text(1000), "51,1");
}

TEST_F(WindowTest, SettingTheScrollBarValueClicksItsWayThere) {
    Store("ID", 1001);
    Store("Betrag", "100");
    Open(true);
    QAccessibleValueInterface* value = Accessible(PlacesBar())->valueInterface();
    ASSERT_NE(value, nullptr);
    const struct {
        int asked;
        int places;
        const char* euro;
    } steps[] = {{5, 5, "51,12919"}, {42, 9, "51,129188120"}, {-3, 0, "51"}, {2, 2, "51,13"}};
    for (const auto& step : steps) {
        SCOPED_TRACE(step.asked);
        value->setCurrentValue(step.asked);
        EXPECT_EQ(value->currentValue().toInt(), step.places);
        EXPECT_EQ(Text(kIdPlacesLabel),
                  QString(step.places == 1 ? "%1 Dezimalstelle" : "%1 Dezimalstellen").arg(step.places));
        EXPECT_EQ(Stored("Kommastellen").toInt(), step.places);
        EXPECT_EQ(Text(1000), step.euro);
    }
}

TEST_F(WindowTest, ValueFieldNameFollowsTheCurrencyTypedInto) {
    Open(false);
    QAccessibleInterface* value = Accessible(Edit(tarvex::kIdValueField));
    // Nothing typed yet: the label shows "-", and the name no code.
    EXPECT_EQ(value->text(QAccessible::Name), "Value of the input");
    Type(1004, "10");
    EXPECT_EQ(value->text(QAccessible::Name), "Value of the input (FRF)");
    Type(1012, "7");
    EXPECT_EQ(value->text(QAccessible::Name), "Value of the input (GRD)");
}

TEST_F(WindowTest, PressingTheLogoLinkOpensTheLogoPage) {
    auto& window = Open(true);
    const auto links = ChildrenWithRole(window, QAccessible::Link);
    ASSERT_EQ(links.size(), 1u);
    ASSERT_NE(links[0]->actionInterface(), nullptr);
    links[0]->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    ASSERT_EQ(m_opened.size(), 1u);
    EXPECT_EQ(m_opened[0], QString::fromLatin1(tarvex::kLogoPage));
}

// Keys that change the decimal places from anywhere in the window, as the
// arrows do; the field with the focus keeps its text.
struct PlacesKeyCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* label;
};

void PrintTo(const PlacesKeyCase& c, std::ostream* os) { *os << c.name; }

class PlacesKeys : public WindowTest, public ::testing::WithParamInterface<PlacesKeyCase> {};

TEST_P(PlacesKeys, KeyActsLikeAnArrowClick) {
    const PlacesKeyCase& c = GetParam();
    Store("ID", 1001);
    Store("Betrag", "100");
    Open(true);
    Edit(1001)->setFocus(Qt::OtherFocusReason);
    QTest::keyClick(Edit(1001), c.key, c.modifiers);
    EXPECT_EQ(Text(kIdPlacesLabel), c.label);
    EXPECT_EQ(Text(1001), "100");
}

INSTANTIATE_TEST_SUITE_P(
    Window, PlacesKeys,
    ::testing::Values(
        PlacesKeyCase{"CtrlPlus", Qt::Key_Plus, Qt::ControlModifier, "3 Dezimalstellen"},
        PlacesKeyCase{"CtrlShiftPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::ShiftModifier,
                      "3 Dezimalstellen"},
        PlacesKeyCase{"CtrlEqual", Qt::Key_Equal, Qt::ControlModifier, "3 Dezimalstellen"},
        PlacesKeyCase{"CtrlKeypadPlus", Qt::Key_Plus, Qt::ControlModifier | Qt::KeypadModifier,
                      "3 Dezimalstellen"},
        PlacesKeyCase{"CtrlMinus", Qt::Key_Minus, Qt::ControlModifier, "1 Dezimalstelle"},
        PlacesKeyCase{"CtrlKeypadMinus", Qt::Key_Minus, Qt::ControlModifier | Qt::KeypadModifier,
                      "1 Dezimalstelle"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(WindowTest, PlusAndMinusWithoutControlAreTypedAsBefore) {
    Store("ID", 1001);
    Store("Betrag", "100");
    Open(true);
    Append(1001, "+1-");
    EXPECT_EQ(Text(1001), "100+1-");
    EXPECT_EQ(Text(kIdPlacesLabel), "2 Dezimalstellen");
}

}  // namespace
