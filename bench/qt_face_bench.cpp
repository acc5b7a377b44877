// What a person feels of the registration window on a large year: opening it
// until its rows show, a column click, a page click and the first "Naujas",
// timed once on the headless model and once with the Qt face showing it off
// screen, on the same store in the same run; then the host started on it,
// headless and with the Qt face, with its peak memory. Prints each time and
// the ratio of the Qt face to the headless model. The first page click after
// opening is timed on its own; the later ones are the median of a run of them.
// Page clicks come a person's pause apart, and with the face through Qt.
// Each line gives the median and the slowest of the rounds; the column
// click is the first action after opening, the first page click the first
// after it. The face draws where QT_QPA_PLATFORM says (off screen when it is
// not set; "xcb" under Xvfb for a display's own drawing and flushing).
// Usage: bench_qt_face [DOCUMENTS] (default 100000)

#include <QApplication>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QWidget>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "bench_store.h"
#include "common/window_registry.h"
#include "data/module_values.h"
#include "platform/ui/driver.h"
#include "platform/ui/qt/renderer.h"
#include "registration/registration_window.h"

namespace {

using namespace velmora;

struct Times {
    double open = 0, column = 0, first_page = 0, page = 0, first_new = 0;
    // The processor time of the page clicks: on a shared machine what the
    // screen waits for beside what the click itself costs.
    double first_page_cpu = 0, page_cpu = 0;
    double page_slowest = 0;  // of the later page clicks of a round
    double open_cpu = 0, column_cpu = 0;
};

constexpr int kRounds = 5;
constexpr int kPages = 15;  // page clicks after the first, per round
constexpr auto kPause = std::chrono::milliseconds(50);

double median(std::vector<double> v) {
    std::sort(v.begin(), v.end());
    return v[v.size() / 2];
}

double cpu_seconds() {
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

double load_average() {
    double load = 0;
    if (FILE* f = std::fopen("/proc/loadavg", "r")) {
        if (std::fscanf(f, "%lf", &load) != 1) load = 0;
        std::fclose(f);
    }
    return load;
}

double last_cpu = 0;  // the processor time of the last timed action

// Runs one action and lets the face (if any) catch up, as the screen would.
double timed(ui::qt::Renderer* face, const std::function<void()>& action) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu = cpu_seconds();
    action();
    if (face) {
        face->sync();
        QCoreApplication::processEvents();
    }
    last_cpu = cpu_seconds() - cpu;
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

// A person's clicks come a good while apart, and a face that repaints at
// most so often while the model works paints mid-click after such a pause:
// clicks in quick succession would time a page click no person makes.
void a_persons_pause(ui::qt::Renderer* face) {
    const auto until = std::chrono::steady_clock::now() + kPause;
    while (std::chrono::steady_clock::now() < until) {
        if (face) QCoreApplication::processEvents();
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
}

// With the face, a click comes through Qt as a person's does, so that the
// face handles it as it handles theirs.
void click(ui::qt::Renderer* face, ui::Driver& user, ui::Control& button) {
    if (!face) {
        user.click(button);
        return;
    }
    QWidget* b = face->widget(button);
    const QPointF at = QRectF(b->rect()).center();
    const QPointF screen = b->mapToGlobal(at);
    QMouseEvent press(QEvent::MouseButtonPress, at, screen, Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QMouseEvent release(QEvent::MouseButtonRelease, at, screen, Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QApplication::sendEvent(b, &press);
    QApplication::sendEvent(b, &release);
}

Times one_round(bool with_face) {
    std::unique_ptr<ui::qt::Renderer> face;
    if (with_face) face = std::make_unique<ui::qt::Renderer>();
    ui::Driver user;
    module_values().mRegistro_tipas = 1;
    auto& w = *dynamic_cast<frm_reg_Registras*>(window_instance("frm_reg_Registras"));
    Times t;
    t.open = timed(face.get(), [&] { w.Show(); });
    t.open_cpu = last_cpu;
    t.column = timed(face.get(), [&] { user.click_column(w.lv_Sarasas, 3); });
    t.column_cpu = last_cpu;
    a_persons_pause(face.get());
    t.first_page = timed(face.get(), [&] { click(face.get(), user, w.m_Pirmyn); });
    t.first_page_cpu = last_cpu;
    std::vector<double> pages, pages_cpu;
    for (int i = 0; i < kPages; ++i) {
        a_persons_pause(face.get());
        pages.push_back(timed(face.get(), [&] { click(face.get(), user, w.m_Pirmyn); }));
        pages_cpu.push_back(last_cpu);
    }
    t.page = median(pages);
    t.page_slowest = *std::max_element(pages.begin(), pages.end());
    t.page_cpu = median(pages_cpu);
    t.first_new = timed(face.get(), [&] { user.click(w.v_Nauja); });
    user.click(w.m_Atsaukti);
    user.close(w);
    release_windows();
    return t;
}

}  // namespace

int main(int argc, char** argv) {
    const int documents = argc > 1 ? std::atoi(argv[1]) : 100000;
    if (documents <= 0) {
        std::fprintf(stderr, "usage: bench_qt_face [DOCUMENTS]\n");
        return 2;
    }
    if (!std::getenv("QT_QPA_PLATFORM")) setenv("QT_QPA_PLATFORM", "offscreen", 1);
    std::printf("Preparing a store of %d documents in one register...\n", documents);
    const bench::BenchStore store = bench::make_bench_store(documents);
    bench::give_varied_people_and_texts(store, bench::kBenchEmployees);

    // The host in processes of its own, so that each peak is its own; started
    // while this process is still small, since a child's peak counts what it
    // shared with this one before it became the host.
    const std::filesystem::path host =
        std::filesystem::canonical("/proc/self/exe").parent_path() / "velmora-host";
    std::vector<double> start_h, start_q, peak_h, peak_q;
    for (int r = 0; r < kRounds; ++r) {
        const bench::HostRun h = bench::run_host(host, store), q = bench::run_host(host, store, true);
        start_h.push_back(h.seconds);
        start_q.push_back(q.seconds);
        peak_h.push_back(h.peak_mib);
        peak_q.push_back(q.peak_mib);
    }

    QApplication app(argc, argv);
    bench::connect_bench_store(store);
    std::vector<Times> headless, face;
    for (int r = 0; r < kRounds; ++r) {
        headless.push_back(one_round(false));
        face.push_back(one_round(true));
    }
    const auto row = [&](const char* action, double Times::*field) {
        std::vector<double> h, q;
        for (const Times& t : headless) h.push_back(t.*field);
        for (const Times& t : face) q.push_back(t.*field);
        const double mh = median(h), mq = median(q);
        std::printf("| %-34s | %8.1f ms | %8.1f ms | %8.1f ms | %8.1f ms | %5.2f× |\n", action, mh * 1000,
                    *std::max_element(h.begin(), h.end()) * 1000, mq * 1000,
                    *std::max_element(q.begin(), q.end()) * 1000, mq / mh);
    };
    std::printf("\n%d documents, medians of %d rounds, platform %s, load average %.1f\n", documents, kRounds,
                qPrintable(QGuiApplication::platformName()), load_average());
    std::printf(
        "| action                             | headless    | slowest     | Qt face     | slowest     | "
        "ratio  "
        "|\n");
    row("open until rows show", &Times::open);
    row("column click (title), first after opening", &Times::column);
    row("open, CPU", &Times::open_cpu);
    row("column click (title), CPU", &Times::column_cpu);
    row("first next page", &Times::first_page);
    row("next page (later)", &Times::page);
    row("next page (later), a round's slowest", &Times::page_slowest);
    row("first next page, CPU", &Times::first_page_cpu);
    row("next page (later), CPU", &Times::page_cpu);
    row("first \"Naujas\"", &Times::first_new);
    std::printf("| %-34s | %9.3f s | %9.3f s | %9.3f s | %9.3f s | %5.2f× |\n",
                "host start to the window (off screen)", median(start_h),
                *std::max_element(start_h.begin(), start_h.end()), median(start_q),
                *std::max_element(start_q.begin(), start_q.end()), median(start_q) / median(start_h));
    std::printf("| %-34s | %7.1f MiB | %7.1f MiB | %7.1f MiB | %7.1f MiB | %5.2f× |\n", "host peak memory",
                median(peak_h), *std::max_element(peak_h.begin(), peak_h.end()), median(peak_q),
                *std::max_element(peak_q.begin(), peak_q.end()), median(peak_q) / median(peak_h));
    std::filesystem::remove_all(store.folder);
    return 0;
}
