// The document list on the Qt face in new mode: a click on the empty area
// below its rows, where a person scrolls or misses, copies nothing into the
// record being typed; a click on a row copies that row, as it should.

#include <QAbstractItemView>

#include "on_the_qt_face.h"
#include "registration/kind_numbers.h"

namespace velmora {
namespace {

TEST_F(OnTheQtFace, AClickBelowTheListedRowsLeavesTheNewRecordAsTyped) {
    frm_reg_Registras& w = open();
    switch_to(registration::kVeiklos_isakymai);
    ASSERT_TRUE(user.choose_row(w.lv_Sarasas, 1));
    ASSERT_TRUE(user.click(w.v_Nauja));
    ASSERT_TRUE(user.type(w.t_Antraste, "Mano įvestas"));
    renderer.sync();

    auto* view = qobject_cast<QAbstractItemView*>(renderer.widget(w.lv_Sarasas));
    ASSERT_NE(view, nullptr);
    QWidget* area = view->viewport();
    const QPoint below(area->width() / 2, area->height() - 4);
    ASSERT_FALSE(view->indexAt(below).isValid()) << "the rows reach the bottom";
    QTest::mouseClick(area, Qt::LeftButton, {}, below);
    renderer.sync();
    EXPECT_EQ(w.t_Antraste.Text(), "Mano įvestas");
    user.click(w.m_Issaugoti);
    EXPECT_EQ(sql("SELECT COUNT(*) FROM entries WHERE antraste = 'Mano įvestas' AND state = 1").to_long(), 1);

    ASSERT_TRUE(user.type(w.t_Antraste, "Kitas"));
    renderer.sync();
    QTest::mouseClick(area, Qt::LeftButton, {}, view->visualRect(view->model()->index(0, 0)).center());
    renderer.sync();
    EXPECT_NE(w.t_Antraste.Text(), "Kitas") << "a click on a row copies it";
}

}  // namespace
}  // namespace velmora
