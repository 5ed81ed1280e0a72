#pragma once
// The workshop's shared energy, a plain record that the first line's room keeps,
// spends and saves for every line; the window only shows it. While any line works
// it runs down, once a frame whatever the number of lines; each battery delivered
// refills it, and when it is empty with no spare every line stops until one comes.
struct Workshop_Energy {
    // Seconds of line work one battery gives.
    static constexpr float battery_seconds = 90;

    float Room_Function_time = battery_seconds;
    float Room_Function_Max_time = battery_seconds;
    bool Error_state = false;
    int need_material_task = 0;  // batteries asked for, not yet delivered
    int Cur_material_count = 0;  // spare batteries
};
