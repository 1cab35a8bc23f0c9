#include "QtTestSupport.h"

#include <gtest/gtest.h>

namespace dravenholm::testsupport {

BoxGuard::BoxGuard()
    : handler_([this](const platform::BoxRequest& request) {
          shown_.push_back(request);
          if (answers_.empty()) {
              ADD_FAILURE() << "unexpected message box \"" << request.title.toStdString()
                            << "\": " << request.text.toStdString();
              return request.kind == platform::BoxKind::Confirmation ? platform::BoxAnswer::No
                                                                     : platform::BoxAnswer::Ok;
          }
          const auto answer = answers_.front();
          answers_.pop_front();
          return answer;
      }) {}

void BoxGuard::expect(platform::BoxAnswer answer) {
    answers_.push_back(answer);
}

TempDataFolder::TempDataFolder() : scope_(dir_.path()) {}

} // namespace dravenholm::testsupport
