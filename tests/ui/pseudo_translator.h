// SPDX-License-Identifier: MIT
// A translation for the tests that no language has: every text a third longer and its letters
// accented, so that a text that bypasses translation stays plain, and one whose widget has no
// room for a longer language is cut off where the tests see it.
#pragma once

#include <QString>
#include <QTranslator>

class PseudoTranslator : public QTranslator {
public:
    bool isEmpty() const override { return false; }

    QString translate(const char* context, const char* sourceText, const char* disambiguation,
                      int n) const override;

    // What translate() makes of `text`: placeholders (%1, %n, %L1), access keys (&) and the
    // spaces at either end stay where they are.
    static QString Pseudo(const QString& text);
};
