/*
 * Fills the probe's settings from JSON and decides by scheme and host which base addresses may be
 * called.
 */
#include "services/net/network_probe_setting.h"

#include <string_view>

#include "engine/net/web_request.h"

namespace game {

void NetworkProbeSetting::Read(framework::JsonFieldReader& reader) {
  reader.Field("countryServiceUrl", countryServiceUrl);
  reader.Field("cloudFunctionUrl", cloudFunctionUrl);
  reader.Field("helloDelaySeconds", helloDelaySeconds);
}

bool NetworkProbeSetting::IsAllowedBaseUrl(const std::string& url) {
  if (!engine::WebRequest::IsFetchableUrl(url)) return false;
  const std::string_view u(url);
  if (u.starts_with("https://")) return u.size() > 8;
  // The host must end right there, or a longer name beginning with "localhost" would pass.
  for (std::string_view local : {"http://127.0.0.1", "http://localhost", "http://[::1]"})
    if (u.starts_with(local) && (u.size() == local.size() || u[local.size()] == ':' || u[local.size()] == '/'))
      return true;
  return false;
}

}  // namespace game
