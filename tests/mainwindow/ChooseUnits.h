#pragma once
// Picks a category and two of its units by name in the main window, without raising the lists'
// clicks, and brings the unit labels in line as the clicks would.

#include "Dravenholm_MainForm.h"

#include <QListWidget>
#include <QString>

#include <gtest/gtest.h>

namespace dravenholm::testsupport {

inline void ChooseUnits(TFormDravenholm& form, int category, const QString& from,
                        const QString& to) {
    TFormDravenholm::SelectRow(form.ListBoxConvertCategory, category);
    form.ListBoxConvertCategoryClick();
    const auto fromItems = form.ListBoxConvertFromUnit->findItems(from, Qt::MatchExactly);
    const auto toItems = form.ListBoxConvertToUnit->findItems(to, Qt::MatchExactly);
    ASSERT_EQ(fromItems.size(), 1) << from.toStdString();
    ASSERT_EQ(toItems.size(), 1) << to.toStdString();
    TFormDravenholm::SelectRow(form.ListBoxConvertFromUnit,
                               form.ListBoxConvertFromUnit->row(fromItems.front()));
    TFormDravenholm::SelectRow(form.ListBoxConvertToUnit,
                               form.ListBoxConvertToUnit->row(toItems.front()));
    form.UpdateFromUnitLabel();
    form.UpdateToUnitLabel();
}

} // namespace dravenholm::testsupport
