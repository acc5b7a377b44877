// The component's own folder is the folder of the library the host loaded it
// from: a component named with --component, in a folder of its own, paints
// its windows from the colours file beside it, read off the window's picture.

#include <QColor>
#include <QImage>

#include <filesystem>
#include <fstream>

#include "host/host_fixture.h"

namespace velmora {
namespace {

namespace fs = std::filesystem;

// How many pixels of the picture have exactly this colour.
long pixels_of(const QImage& image, QRgb colour) {
    long count = 0;
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x)
            if ((image.pixel(x, y) & 0xFFFFFF) == (colour & 0xFFFFFF)) ++count;
    return count;
}

TEST_F(Host, TheColoursFileBesideTheNamedComponentPaintsItsWindows) {
    const fs::path folder = dir / "komponentas";
    fs::create_directories(folder);
    fs::copy_file(VELMORA_COMPONENT_PATH, folder / "libvelmora.so");
    std::ofstream(folder / "colors.ini") << "[AllForms]\nForm_BackColor=#C81E64\nFrame_BackColor=#C81E64\n";
    const fs::path settings = dir / "config" / "velmora" / "settings" / "velmora.ini";
    fs::create_directories(settings.parent_path());
    std::ofstream(settings) << "[PARAMETRAI]\nAPLINKASP_ON=1\n";
    const std::string picture = dir.file("langas.png");
    const auto r = run({"--component", (folder / "libvelmora.so").string(), "--screenshot", picture});
    ASSERT_EQ(r.exit_code, 0) << r.output;
    const QImage image(QString::fromStdString(picture));
    ASSERT_FALSE(image.isNull()) << r.output;
    // The window's own face and its frames: a good part of the picture.
    EXPECT_GT(pixels_of(image, qRgb(0xC8, 0x1E, 0x64)), image.width() * image.height() / 20);
}

}  // namespace
}  // namespace velmora
