/*
 * Implements the message-box guard, the temporary data folder and the colour helpers. The guard
 * answers boxes from a queue the test fills and records every box shown.
 */
#include "QtTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>

namespace dravenholm::testsupport {

BoxGuard::BoxGuard()
    : handler_([this](const platform::BoxRequest& request) {
          shown_.push_back(request);
          // An unexpected box fails the test but still gets the cautious answer: No to a
          // confirmation, Cancel to a save-changes prompt, Ok otherwise.
          if (answers_.empty()) {
              ADD_FAILURE() << "unexpected message box \"" << request.title.toStdString()
                            << "\": " << request.text.toStdString();
              switch (request.kind) {
              case platform::BoxKind::Confirmation:
                  return platform::BoxAnswer::No;
              case platform::BoxKind::SaveChanges:
                  return platform::BoxAnswer::Cancel;
              default:
                  return platform::BoxAnswer::Ok;
              }
          }
          // Expected answers are used in the order expect() queued them.
          const auto answer = answers_.front();
          answers_.pop_front();
          return answer;
      }) {}

void BoxGuard::expect(platform::BoxAnswer answer) {
    answers_.push_back(answer);
}

TempDataFolder::TempDataFolder() : scope_(dir_.path()) {}

double ContrastRatio(const QColor& a, const QColor& b) {
    const auto luminance = [](const QColor& c) {
        const auto channel = [](double v) {
            return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(c.redF()) + 0.7152 * channel(c.greenF()) +
               0.0722 * channel(c.blueF());
    };
    // Adding 0.05 to each luminance bounds the ratio: black on white gives 1.05 / 0.05 = 21, and
    // equal colours give 1.
    const double la = luminance(a) + 0.05, lb = luminance(b) + 0.05;
    return la > lb ? la / lb : lb / la;
}

QPalette DarkPalette(const QPalette& light) {
    QPalette palette = light;
    palette.setColor(QPalette::Window, QColor(45, 45, 48));
    palette.setColor(QPalette::WindowText, QColor(230, 230, 230));
    palette.setColor(QPalette::Base, QColor(30, 30, 30));
    palette.setColor(QPalette::Text, QColor(230, 230, 230));
    return palette;
}

} // namespace dravenholm::testsupport
