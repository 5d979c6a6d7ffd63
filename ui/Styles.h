// SPDX-License-Identifier: MIT
// The style gallery, TFrmStyles: every driver style as a tile with the picture it shows right
// now and its number, to pick one from them all instead of stepping through them.
//
// The main window shows it from ActEditChooseStyleExecute:
//     if (const std::optional<int> style = TFrmStyles::Execute(AppData.SuitsDir, current, this))
// The gallery is built, and its pictures decoded, each time it is shown.
#pragma once

#include <QDialog>
#include <filesystem>
#include <memory>
#include <optional>

class QModelIndex;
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

    // Builds a gallery owned by `owner`, shows it modally and destroys it when it closes. The
    // style picked, or none when the gallery was cancelled.
    static std::optional<int> Execute(const std::filesystem::path& suitsDir, int current,
                                      QWidget* owner);

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Enter or a double click on a tile: picks its style, if the tile is selected.
    void LstStylesActivated(const QModelIndex& index);
    void FillStyles(const std::filesystem::path& suitsDir);
    void SelectStyle(int style);
    void LayOut();
    void UpdateButtons();

    std::unique_ptr<Ui::TFrmStyles> m_ui;
    QStandardItemModel* m_styles;
};
