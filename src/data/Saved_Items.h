#pragma once
// A saved unit copies its table row's fields, so after a table change the stock of
// an older save would no longer match the table's record: batteries saved at one
// weight are not the table's batteries at another, and no room could fetch them.
// After loading, every saved unit takes its kind's row again, keeping its own code
// and enemy kind, and storage stacks that then hold the same record become one.
struct AchiveData;
struct Material_Data_Table;

void Follow_Item_Table(AchiveData& archive, const Material_Data_Table& table);
