#include "core/settings/report_setting.h"

namespace game {

void ReportSetting::Read(framework::JsonFieldReader& reader) {
  reader.Field("appsFlyerDevKeyIOS", appsFlyerDevKeyIOS);
  reader.Field("appsFlyerDevKeyAndroid", appsFlyerDevKeyAndroid);
  reader.Field("appsFlyerIosAppId", appsFlyerIosAppId);
}

}  // namespace game
