// The floor for the start-up benchmark: the least a Qt Widgets program with
// the converter's shape can do. One bare dialog with thirteen labelled line
// edits, shown and run until it is closed; no settings, no lock, no pictures.
// What Tarvex takes beyond this program is what Tarvex itself adds.

#include <QApplication>
#include <QDialog>
#include <QFormLayout>
#include <QLabel>
#include <QLineEdit>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QDialog dialog;
    dialog.setWindowTitle(QStringLiteral("Floor"));
    auto* form = new QFormLayout(&dialog);
    for (const char* code : {"EUR", "DEM", "BEF", "ESP", "FRF", "IEP", "ITL", "LUF", "NLG", "ATS",
                             "PTE", "FIM", "GRD"}) {
        form->addRow(new QLabel(QString::fromLatin1(code), &dialog), new QLineEdit(&dialog));
    }
    return dialog.exec();
}
