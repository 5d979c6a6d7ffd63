// SPDX-License-Identifier: MIT
// The style gallery, TFrmStyles: every driver style as a tile with the picture it shows right
// now and its number, to pick one from them all instead of stepping through them.
//
// The main window shows it from ActEditChooseStyleExecute:
//     if (const std::optional<int> style = TFrmStyles::Execute(AppData.SuitsDir, current, this))
// The gallery is built each time it is shown. It comes up at once with a tile for every style
// whose picture is still to come, and the pictures fill in as the worker threads decode them;
// a tile can be picked before its picture is there.
#pragma once

#include "ui/StyleTiles.h"

#include <QDialog>
#include <QFutureWatcher>
#include <QIcon>
#include <bitset>
#include <exception>
#include <filesystem>
#include <memory>
#include <optional>

class QModelIndex;
class QStandardItem;
class QStandardItemModel;

namespace Ui {
class TFrmStyles;
}

class TFrmStyles : public QDialog {
    Q_OBJECT

public:
    // The gallery of the pictures that `suitsDir` and the program hold, with `current` selected;
    // nothing is selected for a style outside 0..33.
    TFrmStyles(const std::filesystem::path& suitsDir, int current, QWidget* parent = nullptr);
    ~TFrmStyles() override;

    // The style of the selected tile, if one is.
    std::optional<int> SelectedStyle() const;

    // How many tiles still wait for their picture.
    int PendingTiles() const;

    // Closing the gallery, however it closes, gives up the pictures not loaded yet.
    void done(int result) override;

    // Builds a gallery owned by `owner`, shows it modally and destroys it when it closes. The
    // style picked, or none when the gallery was cancelled.
    static std::optional<int> Execute(const std::filesystem::path& suitsDir, int current,
                                      QWidget* owner);

    // What loads the tiles of the galleries built from now on: LoadStyleTile, or a test's
    // stand-in; an empty one puts LoadStyleTile back.
    static void SetTileLoader(StyleTileLoader loader);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Enter or a double click on a tile: picks its style, if the tile is selected.
    void LstStylesActivated(const QModelIndex& index);
    void FillStyles();
    // The tile that arrived `arrived`-th from the worker threads (counting from 0) has its
    // picture.
    void ShowTile(int arrived);
    void ShowFailure(QStandardItem& item, const std::exception_ptr& failure);
    void SelectStyle(int style);
    void LayOut();
    // The line that names the custom suits folder and opens it.
    void ShowCustomSuitsFolder(const std::filesystem::path& suitsDir);
    void UpdateButtons();

    std::unique_ptr<Ui::TFrmStyles> m_ui;
    QStandardItemModel* m_styles;
    qreal m_ratio = 1;
    QIcon m_failedTile;
    QFutureWatcher<StyleTile> m_tiles;
    std::bitset<kStyleCount> m_pending;
    bool m_failureShown = false;
};
