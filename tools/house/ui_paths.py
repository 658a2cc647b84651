"""Where the level data reaches into the gameplay screen, which is built as its own prefab."""
UI_PREFAB = "gameplay_ui"
C = "/Canvas"
OBJECTIVE_TEXT = C + "/Objective:Text"
OBJECTIVE_MARK = C + "/ObjectiveCard/Icon/Mark:ObjectiveMark"
PICK_HINT = C + "/PickBtn/Hint"
DOOR_HINT = C + "/DoorBtn/Hint"
SOUND_BANK = "GamePlay_Sounds"
DEMO_JOYSTICK_ANIM = C + "/Hints/Move/DemoStick:Animation"

UI_SETTING = {
    "Main_Canvas": C,
    "Complete_Panel": C + "/Complete",
    "Before_Complete_Panel": C + "/BeforeComplete",
    "Fail_Panel": C + "/Fail",
    "Respwan_Panel": C + "/Respawn",
    "Pause_Panel": C + "/Pause",
    "Loading_Panel": C + "/Loading",
    "Control_Game": [C + "/" + n for n in ("Stick", "Look", "Jump", "Crouch", "Sprint", "PauseBtn", "Crosshair",
                                           "Zoom", "TopBar")],
    "objective": C + "/Objective",
    "Demo_Game": [C + "/Hints/Move", C + "/Hints/Look", PICK_HINT, DOOR_HINT],
    "Start_instructions": C + "/Instructions",
    "Start_info_txt": C + "/Instructions/Info:Text",
    "Fade_Screen": C + "/Fade",
    "Skip_Btn": C + "/SkipBtn",
    "pick_btn": C + "/PickBtn",
    "Door_open": C + "/DoorBtn",
    "Time_txt": C + "/TopBar/Time:Text",
    "Level_txt": C + "/TopBar/Level:Text",
    "Total_Score": [C + "/" + n + "/Coins:Text" for n in ("BeforeComplete", "Complete", "Pause")],
    "Level_Score": [C + "/" + n + "/Reward:Text" for n in ("BeforeComplete", "Complete", "Pause")],
    "excellentJobObj": C + "/Excellent",
    "Level_Stars": [C + "/" + n + "/Stars:Star_Row" for n in ("BeforeComplete", "Complete")],
    "Skip_Level_Btn": C + "/Fail/Skip",
}
