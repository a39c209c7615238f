#pragma once

#include <memory>

#include "platform/network.h"

namespace Brinehold {

// HTTP and HTTPS through libcurl, moved on by the polls of the frame loop. It must outlive its requests.
class CurlHttp : public Engine::IHttp {
 public:
  CurlHttp();
  ~CurlHttp() override;
  CurlHttp(const CurlHttp&) = delete;
  CurlHttp& operator=(const CurlHttp&) = delete;

  Engine::Pending<Engine::HttpResponse> Get(const Engine::HttpRequest& request) override;

 private:
  void* _multi;  // libcurl's CURLM.
};

}  // namespace Brinehold
