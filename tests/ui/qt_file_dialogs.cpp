// SPDX-License-Identifier: MIT
// Every window test answers Qt's own file dialog, typing into its name field; the program shows
// the system's dialog where that honours the program's options, as on Windows.
#include <QCoreApplication>

namespace {

void UseQtFileDialogs() {
    QCoreApplication::setAttribute(Qt::AA_DontUseNativeDialogs);
}

} // namespace

Q_COREAPP_STARTUP_FUNCTION(UseQtFileDialogs)
