/*
 * Maps a form id to its asset name and UI group through a fixed table searched row by row. Find
 * copies the matching row into a FormTableRow, and an id without a row yields an empty optional
 * that the caller has to check.
 */
#include "core/ui/ui_form_id.h"

#include <array>

namespace game {
namespace {
struct Entry {
  int id;
  const char* assetName;
  int uiGroup;
};
// Higher groups draw above lower ones: the black mask above everything, loading just below it.
constexpr std::array<Entry, 18> Forms{{
    {UIFormId::ControlForm, "ControlForm", 1},
    {UIFormId::RaceMatchForm, "RaceMatchForm", 3},
    {UIFormId::MatchEvaluationForm, "MatchEvaluationForm", 3},
    {UIFormId::CarMergeMainForm, "CarMergeMainForm", 3},
    {UIFormId::BuyCarForm, "BuyCarForm", 4},
    {UIFormId::TipForm, "TipForm", 5},
    {UIFormId::CarUnlockedForm, "CarUnlockedForm", 4},
    {UIFormId::LevelUpForm, "LevelUpForm", 4},
    {UIFormId::BlackForm, "BlackForm", 10},
    {UIFormId::LoadingForm, "LoadingForm", 9},
    {UIFormId::GuideForm, "GuideForm", 5},
    {UIFormId::AirDropGiftBoxForm, "AirDropGiftBoxForm", 4},
    {UIFormId::SettingForm, "SettingForm", 4},
    {UIFormId::AppEvaluationForm, "AppEvaluationForm", 4},
    {UIFormId::OfflineEarningsForm, "OfflineEarningsForm", 4},
    {UIFormId::LuckyWheelForm, "LuckyWheelForm", 4},
    {UIFormId::IAPForm, "IAPForm", 4},
    {UIFormId::TermsForm, "TermsForm", 9},
}};
}  // namespace

std::optional<FormTableRow> FormTable::Find(int formId) {
  // Rows are matched by id, so their order in the table is free: id 9 gives BlackForm in group 10.
  for (const Entry& e : Forms)
    if (e.id == formId) return FormTableRow{e.assetName, e.uiGroup};
  return std::nullopt;
}

}  // namespace game
