// zelmar-designer as the package's host: the package's palette, as its
// Register procedures made it in the running program, in the state dump.
#include "E2eSupport.h"

#include <string>
#include <utility>
#include <vector>

namespace e2e_test {
namespace {

// The pages in order, each with its classes in order.
const std::vector<std::pair<std::string, std::vector<std::string>>> Palette = {
    {"Zelmar", {"TAlignComboBox", "TAlignEdit", "TUniList", "TUniEdit", "TUniButton", "TDBJump", "TStartButton"}},
    {"Zik", {"TPropListBox"}},
};

TEST_F(E2eTest, TheDesignerShowsThePalettePagesThePackageRegistered) {
  const TJson D = Dump();
  std::vector<std::pair<std::string, std::vector<std::string>>> Shown;
  for (const TJson& Page : D["palette"].Items) {
    Shown.push_back({Page["page"].Str(), {}});
    for (const TJson& Class : Page["classes"].Items) Shown.back().second.push_back(Class.Str());
  }
  EXPECT_EQ(Shown, Palette);
}

} // namespace
} // namespace e2e_test
