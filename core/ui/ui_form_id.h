#pragma once
// Ids of the game's forms, counted from 1 in declaration order, and the table that gives each
// form its asset name (also its logic's class name) and its UI group.
#include <optional>
#include <string>

namespace game {

struct UIFormId {
  enum : int {
    ControlForm = 1,
    RaceMatchForm,
    MatchEvaluationForm,
    CarMergeMainForm,
    BuyCarForm,
    TipForm,
    CarUnlockedForm,
    LevelUpForm,
    BlackForm,
    LoadingForm,
    GuideForm,
    AirDropGiftBoxForm,
    SettingForm,
    AppEvaluationForm,
    OfflineEarningsForm,
    LuckyWheelForm,
    IAPForm,
    TermsForm,
  };
};

struct FormTableRow {
  std::string assetName;
  int uiGroup = 0;
};

class FormTable {
 public:
  /** The row of a form id, or nothing for an id the table does not know. */
  static std::optional<FormTableRow> Find(int formId);
  /** The UI group's name: its number as decimal text. */
  static std::string GroupName(int uiGroup) { return std::to_string(uiGroup); }
};

}  // namespace game
