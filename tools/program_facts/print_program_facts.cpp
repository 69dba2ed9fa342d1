// SPDX-License-Identifier: MIT
// Writes the program's facts for shell scripts, as KEY=VALUE lines to `source`: the build's own
// (program_facts.h) and the sizes the program's headers define. Run by the build, never by hand:
//
//   print_program_facts OUTPUT_FILE
#include "artwork.h"
#include "frm_general_layout.h"
#include "program_facts.h"

#include <cstdio>
#include <string>

namespace
{

std::string size(int width, int height)
{
    return "'" + std::to_string(width) + " " + std::to_string(height) + "'";
}

std::string size(QSize s)
{
    return size(s.width(), s.height());
}

} // namespace

int main(int argc, char* argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: print_program_facts OUTPUT_FILE\n");
        return 2;
    }
    std::string iconSizes;
    for (int s : programFacts::desktopIconSizes)
        iconSizes += (iconSizes.empty() ? "" : " ") + std::to_string(s);
    const std::string facts =
        "# The program's facts, written by the build (tools/program_facts).\n"
        "PRODUCT_NAME='" +
        std::string(programFacts::productName) + "'\n" + "APP_ID='" + programFacts::appId + "'\n" +
        "VERSION=" + programFacts::version + "\n" +
        "BACKGROUND_SIZE=" + size(artwork::backgroundSize) + "\n" +
        "STRIP_SIZE=" + size(artwork::stripSize) + "\n" + "ICON_SIZE=" + size(artwork::iconSize) +
        "\n" + "SPLASH_SIZE=" + size(artwork::splashSize) + "\n" + "CLIENT_SIZE=" +
        size(pixelSize(FrmGeneralLayout::kClientWidth, FrmGeneralLayout::kClientHeight)) + "\n" +
        "DESKTOP_ICON_SIZES='" + iconSizes + "'\n";
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out || std::fputs(facts.c_str(), out) < 0 || std::fclose(out) != 0) {
        std::perror(argv[1]);
        return 1;
    }
    return 0;
}
