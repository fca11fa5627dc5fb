#pragma once

// Precompiled once and put in front of every test file that uses Qt: the
// plain tests' headers and the Qt headers the window, shell and resource
// tests share. Not QTest: it reads the test's own folders from macros that
// differ between test programs.

#include "tests/support/test_pch.h"

#include <QApplication>
#include <QByteArray>
#include <QCheckBox>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDialog>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPixmap>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>
#include <QString>
#include <QTemporaryDir>
#include <QTimer>
#include <QUrl>
