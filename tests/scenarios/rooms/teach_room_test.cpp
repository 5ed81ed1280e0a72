// The training room with no window: its class is chosen, fed, taught, saved and
// restored through the room's own operations, the ones its panel's slots call.
#include "support/Colony_Fixture.h"

#include "core/Room_Save_Dat.h"
#include "rooms/Teach_Room.h"

namespace {

// One training room, a teacher and a student standing at it, and two cans in stock: one for the
// class and one to show that a restore takes none.
class TeachRoomTest : public Colony_Fixture {
protected:
    void SetUp() override {
        Colony_Fixture::SetUp();
        room = &Add_Room<Teach_Room>({2, -4.6f, 0});
        Start_Rooms();
        game->infine_power(true);
        // The order matters: the record names cats by their index, so the teacher added first is
        // saved as 0 and the student as 1.
        teacher = &Add_Cat({2, -4.6f, 0});
        student = &Add_Cat({2, -4.6f, 0});
        stock->Set_New_Material(Item(Material_type::素罐头), 2);
    }
    // Turns level and experience into one number at 600 per level, so level 2 with 50 gives 1250.
    // A gain can then be measured even if the student levels up on the way.
    static float Total_Exp(const Cat_Control& cat) {
        return static_cast<float>(cat.Data.Cur_lv) * 600 + cat.Data.Cur_Exp;
    }
    Teach_Room* room = nullptr;
    Cat_Control* teacher = nullptr;
    Cat_Control* student = nullptr;
};

TEST_F(TeachRoomTest, AClassKeptByTheRoomAloneLearnsAndComesBackFromItsRecord) {
    room->Set_Teacher(teacher);
    room->Set_Student(0, student);
    EXPECT_FALSE(room->Set_Material(0, Material_type::肉罐头)) << "none in stock";
    ASSERT_TRUE(room->Set_Material(0, Material_type::素罐头));
    // The can leaves the stock when it is chosen, before the lesson runs: 2 become 1.
    EXPECT_EQ(stock->Get_Material_Count(Material_type::素罐头), 1);
    room->Join_Action(teacher);
    room->Join_Action(student);
    ASSERT_TRUE(room->Lesson_Running());
    const float before = Total_Exp(*student);
    Run_Seconds(10);
    // 10 seconds at a rate of 0.2 with a factor of 10 make 20 experience. The tolerance allows for
    // time passing in whole frames.
    EXPECT_NEAR(Total_Exp(*student) - before, 10 * 0.2f * 10, 0.5f) << "the can's rate times the teacher's bonus";
    EXPECT_NEAR(room->lesson.seats[0].Cur_time, Teach_Seat::can_seconds - 10, 0.1f);

    Teach_Save_Data record;
    room->Write_Save(record);
    EXPECT_EQ(record.Food_Types, std::vector<Material_type>{Material_type::素罐头});
    EXPECT_EQ(record.Teacher_Cat, 0);
    EXPECT_EQ(record.Student_Cats, std::vector<int32_t>{1});

    // The class let go, a room of the kind takes the record back.
    room->Cancel_Teacher(false);
    // Both cats are released before the second room claims them from the record.
    room->Cancel_Student(0, false);
    auto& again = Add_Room<Teach_Room>({2, -4.6f, 0});
    // The new room is first set up from an empty archive and then given its record; the class it
    // holds below can therefore have come from nowhere but Read_Save.
    again.Inite_Room_Data(AchiveData{});
    again.Read_Save(record);
    EXPECT_EQ(again.Teach_Cat.get(), teacher);
    EXPECT_EQ(again.lesson.seats[0].Cur_Cat.get(), student);
    EXPECT_EQ(again.lesson.seats[0].Cur_type, Material_type::素罐头);
    EXPECT_FLOAT_EQ(again.lesson.seats[0].Cur_time, record.Food_Had_time[0]);
    EXPECT_EQ(again.lesson.Fire_Material_slot, std::vector<int>{0});
    EXPECT_EQ(stock->Get_Material_Count(Material_type::素罐头), 1) << "a restored can is not taken again";
}

}  // namespace
