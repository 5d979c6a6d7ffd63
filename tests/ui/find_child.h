// SPDX-License-Identifier: MIT
// Finds a widget or action of a window by its object name for the window tests, so that a
// missing one fails the test function that wanted it and the rest of the run goes on.
#pragma once

#include <QObject>
#include <QString>
#include <QTest>

// The child of `parent` of type T called `name`, or nullptr; FIND checks it.
template <typename T> T* Find(const QObject* parent, const char* name) {
    return parent->findChild<T*>(QLatin1String(name));
}

template <typename T> QByteArray MissingChild(const char* name) {
    return QByteArray("no ") + T::staticMetaObject.className() + " named " + name;
}

// Declares `variable` as the child of `parent` of type T called `name`, and fails the test
// function (returning from it) when there is none.
#define FIND(variable, T, parent, name)                                                            \
    T* variable = Find<T>(parent, name);                                                           \
    QVERIFY2(variable != nullptr, MissingChild<T>(name).constData())
