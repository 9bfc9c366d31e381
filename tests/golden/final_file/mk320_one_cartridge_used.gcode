
;VELTA Vudodad Version : 1.0.0.0


;[Cartridge_Number] : <0>
;-----------------------------------------
;Layer_Height(mm) : 0.200000
;Wall_Thickness(mm) : 0.800000
;Retraction_Enabled(0=Off,1=On) : 1
;Bottom/Top_Thickness(mm) : 0.800000
;Fill_Density(%) : 20.000000
;Nozzle_Size(mm) : 0.400000
;Print_Speed(mm/s) : 50.000000
;Temperature_Nozzle(C) : 210.000000
;Temperature_Bed(C) : 60.000000
;Standby_Temperature_Enabled(0=False,1=True) : 1
;Standby_Temperature_Operating(C) : 170.000000
;Standby_Temperature_Initial(C) : 150.000000
;Preheat_Enabled(0=False,1=True) : 1
;Preheat_Threshold_Time(sec) : 5.000000
;Support_Cartridge_Index : 0
;Support_Placement(0=None,1=Touching_buildplate,2=Everywhere) : 0
;Support_Pattern(0=Grid,1=Line,2=Zigzag) : 0
;Support_Overhang_Angle(deg) : 60.000000
;Support_Fill_Amount(%) : 20
;Support_Distance_X/Y(mm) : 0.700000
;Support_Distance_Z(mm) : 0.200000
;Support_Horizontal_Expansion(mm) : 0.500000
;Support_Interface(0=Off,1=On) : 0
;Support_Interface_Count : 3.000000
;Support_Interface_Pattern(0=Line,1=Concentric) : 0
;Wipe_Tower_Enabled(0=False,1=True) : 0
;Wipe_Tower_Position : 1
;Wipe_Tower_Fill_Density(%) : 50.000000
;Wipe_Tower_Raft_Margin(mm) : 5.000000
;Wipe_Tower_Base_Size(mm) : 15.000000
;Wipe_Tower_Outer_Cartridge_Index : 0
;Wipe_Tower_Outer_Size(mm) : 9.000000
;Wipe_Tower_Inner_Cartridge_Index : 0
;Wipe_Tower_Inner_Size(mm) : 6.000000
;Filament_Material : PLA
;Filament_Diameter(mm) : 1.750000
;Filament_Flow_Compensation(%) : 100.000000
;Bottom_Layer_Thickness(mm) : 0.300000
;Bottom_Layer_Line_Width(%) : 100.000000
;Speed_Travel(mm/s) : 150.000000
;Speed_First_Layer(mm/s) : 20.000000
;Speed_Infill(mm/s) : 60.000000
;Speed_Top/Bottom(mm/s) : 40.000000
;Speed_Outer_Wall(mm/s) : 30.000000
;Speed_Inner_Wall(mm/s) : 40.000000
;Cooling_Minimal_Layer_Time(sec) : 5.000000
;Cooling_Enable_Cooling_Fan(0=Off,1=On) : 1
;Cooling_Fan_Full_On_at_Height(mm) : 0.500000
;Cooling_Regular_Fan_Speed(%) : 100.000000
;Cooling_Maximum_Fan_Speed(%) : 100.000000
;Cooling_Minimum_Speed(mm/s) : 10.000000
;Cooling_Lowering_Bed(0=Off,1=On) : 0
;Infill_Pattern(0=Automatic,1=Grid,2=Lines,3=Concentric,4=Crystal(I),5=Crystal(II)) : 0
;Infill_OVerlap(%) : 15
;Infill_Solid_Top(0=Off,1=On) : 1
;Infill_Solid_Bottom(0=Off,1=On) : 1
;Infill_Before_Wall(0=Off,1=On) : 0
;Skin_Outline(0=Off,1=On) : 0
;Skin_Type(0=Line,1=Concentric) : 0
;Bed_Adhesion_Type(0=None,1=Skirt,2=Brim,3=Raft) : 2
;Brim_Line_Amount : 10
;Skirt_Line_Count : 2
;Skirt_Gap(mm) : 3.000000
;Skirt_Minimal_Length(mm) : 150.000000
;Retraction_Speed(mm/s) : 40.000000
;Retraction_Amount : 5.000000
;Retraction_Minimal_Travel(mm) : 1.500000
;Retraction_Minimal_Extrusion(mm) : 0.020000
;Retraction_Z_Hop(mm) : 0.000000
;Retraction_Combing(0=off,1=All,2=No_Skin) : 1
;ToolChange_Retraction_Amount(mm) : 16.500000
;ToolChange_Retraction_Speed(mm/s) : 30.000000
;ToolChange_Lowering_Bed(mm) : 0.200000
;ToolChange_Extra_Restart_Amount(mm) : -0.500000
;ToolChange_Extra_Restart_Speed(mm/s) : 20.000000
;Adhesion_Cartridge_Index : 0
;Raft_Extra_Margin(mm) : 2.000000
;Raft_Line_Spacing(mm) : 1.000000
;Raft_Airgap_All(mm) : 0.000000
;Raft_Airgap_First_Layer(mm) : 0.250000
;Raft_Outline_Inset_Enabled(0=Off,1=On) : 1
;Raft_Inset_Offset_Amount(mm) : 0.500000
;Raft_Temperature_Control(0=Off,1=On) : 1
;Raft_Incline_Enabled(0=Off,1=On) : 0
;Raft_Base_Thickness(mm) : 0.300000
;Raft_Base_Linewidth(mm) : 1.000000
;Raft_Base_Speed(mm/s) : 15.000000
;Raft_Interface_Thickness(mm) : 0.270000
;Raft_Interface_Linewidth(mm) : 0.400000
;Raft_Interface_Speed(mm) : 30.000000
;Raft_Surface_Layers_Amount : 2.000000
;Raft_Surface_Thickness(mm) : 0.200000
;Raft_Surface_Linewidth(mm) : 0.400000
;Raft_Surface_Speed(mm) : 30.000000
;Error_Correction_Only_Follow_Mesh_Surface(0=Off,1=On) : 0
;Error_Correction_Combination_Mode_A(0=Off,1=On) : 1
;Error_Correction_Combination_Mode_B(0=Off,1=On) : 0
;Error_Correction_Keep_Open_Face(0=Off,1=On) : 0
;Error_Correction_Extensive_Stitching(0=Off,1=On) : 0


;FILENAME[1/1] Y3ViZTA=

;PRINTER_MODEL: [MK320]
;EMAIL_CHECKCOUNT: [0]
;ESTIMATION_TIME: [0000:03:32]

;DIMENSION: [6:6:6]
;LOCATION: [89:93]
;OPERATINGZONE: [14:14:7]

;CARTRIDGE_COUNT_TOTAL: [2]
;USEDNOZZLE: [1]
;CARTRIDGE_USED_STATE: [T:F]

;ESTIMATION_FILAMENT_CARTRIDGE_0: [90]
;MASS_CARTRIDGE_0: [0.3]
;MATERIAL_CARTRIDGE_0: [PLA]


;TOTAL_MASS: [0.3]
;TOTAL_RAFTLAYER: [0]

T0	;First Cartridge No: [0]

M140 S60		;Heat up the bed without waiting
M104 T0 S210		;Heat up the 0th nozzle without waiting

G21		;metric values
G90		;absolute positioning
M82		;absolute extrusion
M107		;fan off
G92 E0		;zero the extruded length
M190 S60		;Heat up the bed
M109 T0 S210		;Heat up 0th nozzle nozzle

G28	;Home
G0 F9000 Z3.00
M206 X0.0 Y0.0 Z-0.15		;Offset z direction

;Layer count: 30
G1 F2400 E-6.000000


;-----------------------------------------------------------------------
;LAYER:0

;T0 time_end (path print end time of T0): 27.2385 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : 1.04764 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
M106 T0 S7
M106 T1 S7
M104 T0 S210		;Heat up the 0th nozzle - print temperature(first tool change)


G0 F3000 Z0.200
T0

;first toolchange setting
G92 E-20.00000

G1 F2400 E0.00000
G1 F1200 X89.200 Y93.200 Z0.300 E6.43620
;TYPE:SKIRT
;EXTRUDER : 0
G1 X102.800 Y93.200 E7.11471
G1 X102.800 Y106.800 E7.79321
G1 X89.200 Y106.800 E8.47172
G1 X89.200 Y93.200 E9.15023
G0 F9000 X89.600 Y93.600
G1 F1200 X102.400 Y93.600 E9.78882
G1 X102.400 Y106.400 E10.42742
G1 X89.600 Y106.400 E11.06601
G1 X89.600 Y93.600 E11.70461
G0 F9000 X90.000 Y94.000
G1 F1200 X102.000 Y94.000 E12.30329
G1 X102.000 Y106.000 E12.90197
G1 X90.000 Y106.000 E13.50065
G1 X90.000 Y94.000 E14.09933
G0 F9000 X90.400 Y94.400
G1 F1200 X101.600 Y94.400 E14.65811
G1 X101.600 Y105.600 E15.21688
G1 X90.400 Y105.600 E15.77565
G1 X90.400 Y94.400 E16.33442
G0 F9000 X90.800 Y94.800
G1 F1200 X101.200 Y94.800 E16.85327
G1 X101.200 Y105.200 E17.37213
G1 X90.800 Y105.200 E17.89099
G1 X90.800 Y94.800 E18.40985
G0 F9000 X91.200 Y95.200
G1 F1200 X100.800 Y95.200 E18.88879
G1 X100.800 Y104.800 E19.36774
G1 X91.200 Y104.800 E19.84669
G1 X91.200 Y95.200 E20.32563
G0 F9000 X91.600 Y95.600
G1 F1200 X100.400 Y95.600 E20.76467
G1 X100.400 Y104.400 E21.20370
G1 X91.600 Y104.400 E21.64273
G1 X91.600 Y95.600 E22.08177
G0 F9000 X92.000 Y96.000
G1 F1200 X100.000 Y96.000 E22.48089
G1 X100.000 Y104.000 E22.88001
G1 X92.000 Y104.000 E23.27913
G1 X92.000 Y96.000 E23.67825
G0 F9000 X92.400 Y96.400
G1 F1200 X99.600 Y96.400 E24.03746
G1 X99.600 Y103.600 E24.39667
G1 X92.400 Y103.600 E24.75588
G1 X92.400 Y96.400 E25.11509
G0 F9000 X92.800 Y96.800
G1 F1200 X99.200 Y96.800 E25.43439
G1 X99.200 Y103.200 E25.75369
G1 X92.800 Y103.200 E26.07298
G1 X92.800 Y96.800 E26.39228
G0 F9000 X93.600 Y97.600
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F1200 X98.400 Y97.600 E26.63175
G1 X98.400 Y102.400 E26.87123
G1 X93.600 Y102.400 E27.11070
G1 X93.600 Y97.600 E27.35017
G0 F9000 X93.200 Y97.200
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F1200 X98.800 Y97.200 E27.62956
G1 X98.800 Y102.800 E27.90894
G1 X93.200 Y102.800 E28.18833
G1 X93.200 Y97.200 E28.46771
G0 F9000 X93.739 Y97.982
;TYPE:SKIN
;EXTRUDER : 0
G1 F1200 X98.016 Y102.258 E28.76944
G0 F9000 X98.260 Y101.937
G1 F1200 X94.062 Y97.739 E29.06563
G0 F9000 X94.628 Y97.739
G1 F1200 X98.260 Y101.371 E29.32189
G0 F9000 X98.260 Y100.805
G1 F1200 X95.194 Y97.739 E29.53821
G0 F9000 X95.759 Y97.739
G1 F1200 X98.260 Y100.240 E29.71467
G0 F9000 X97.450 Y102.258
G1 F1200 X93.739 Y98.548 E29.97647
G0 F9000 X93.739 Y99.113
G1 F1200 X96.884 Y102.258 E30.19837
G0 F9000 X96.319 Y102.258
G1 F1200 X93.739 Y99.679 E30.38036
G0 F9000 X96.325 Y97.739
G1 F1200 X98.259 Y99.673 E30.51682
G0 F9000 X98.259 Y99.108
G1 F1200 X96.891 Y97.739 E30.61337
G0 F9000 X97.456 Y97.739
G1 F1200 X98.259 Y98.542 E30.67003
G0 F9000 X98.259 Y97.976
G1 F1200 X98.022 Y97.739 E30.68675
G0 F9000 X93.739 Y100.245
G1 F1200 X95.753 Y102.258 E30.82881
G0 F9000 X95.187 Y102.258
G1 F1200 X93.739 Y100.810 E30.93098
G0 F9000 X93.739 Y101.376
G1 F1200 X94.622 Y102.258 E30.99324
G0 F9000 X94.056 Y102.258
G1 F1200 X93.739 Y101.942 E31.01557
;- print lap time : 63.097007
;- print accumulated time : 63.097007


;-----------------------------------------------------------------------
;LAYER:1

;T0 time_end (path print end time of T0): 6.0706 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : 0.233484 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
M106 T0 S255
M106 T1 S255
G0 F9000 X93.600 Y102.400 Z0.500
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F1140 X93.600 Y97.600 E31.17522
G1 X98.400 Y97.600 E31.33487
G1 X98.400 Y102.400 E31.49452
G1 X93.600 Y102.400 E31.65417
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F960 X93.200 Y97.200 E31.84043
G1 X98.800 Y97.200 E32.02668
G1 X98.800 Y102.800 E32.21294
G1 X93.200 Y102.800 E32.39920
G0 F9000 X93.750 Y102.259
;TYPE:SKIN
;EXTRUDER : 0
G1 F1140 X98.258 Y97.751 E32.61124
G0 F9000 X97.705 Y97.739
G1 F1140 X93.739 Y101.704 E32.79776
G0 F9000 X93.739 Y101.138
G1 F1140 X97.139 Y97.739 E32.95767
G0 F9000 X96.573 Y97.739
G1 F1140 X93.739 Y100.573 E33.09097
G0 F9000 X93.739 Y100.007
G1 F1140 X96.008 Y97.739 E33.19767
G0 F9000 X95.442 Y97.739
G1 F1140 X93.739 Y99.441 E33.27775
G0 F9000 X93.739 Y98.876
G1 F1140 X94.876 Y97.739 E33.33123
G0 F9000 X94.311 Y97.739
G1 F1140 X93.739 Y98.310 E33.35811
G0 F9000 X94.316 Y102.259
G1 F1140 X98.258 Y98.316 E33.54356
G0 F9000 X98.258 Y98.882
G1 F1140 X94.881 Y102.259 E33.70240
G0 F9000 X95.447 Y102.259
G1 F1140 X98.258 Y99.448 E33.83462
G0 F9000 X98.259 Y100.013
G1 F1140 X96.013 Y102.259 E33.94027
G0 F9000 X96.578 Y102.259
G1 F1140 X98.259 Y100.578 E34.01934
G0 F9000 X98.259 Y101.144
G1 F1140 X97.144 Y102.259 E34.07178
G0 F9000 X97.710 Y102.259
G1 F1140 X98.259 Y101.710 E34.09761
;- print lap time : 5.975973
;- print accumulated time : 69.072980


;-----------------------------------------------------------------------
;LAYER:2

;T0 time_end (path print end time of T0): 6.14756 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : 0.236444 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z0.700
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F1140 X93.600 Y102.400 E34.25725
G1 X93.600 Y97.600 E34.41690
G1 X98.400 Y97.600 E34.57655
G1 X98.400 Y102.400 E34.73620
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F960 X93.200 Y102.800 E34.92246
G1 X93.200 Y97.200 E35.10871
G1 X98.800 Y97.200 E35.29497
G1 X98.800 Y102.800 E35.48123
G0 F9000 X98.016 Y102.258
;TYPE:SKIN
;EXTRUDER : 0
G1 F1140 X93.739 Y97.982 E35.68238
G0 F9000 X94.062 Y97.739
G1 F1140 X98.260 Y101.937 E35.87984
G0 F9000 X98.260 Y101.371
G1 F1140 X94.628 Y97.739 E36.05068
G0 F9000 X95.194 Y97.739
G1 F1140 X98.260 Y100.805 E36.19490
G0 F9000 X98.260 Y100.240
G1 F1140 X95.759 Y97.739 E36.31253
G0 F9000 X96.325 Y97.739
G1 F1140 X98.259 Y99.673 E36.40350
G0 F9000 X98.259 Y99.108
G1 F1140 X96.891 Y97.739 E36.46787
G0 F9000 X97.456 Y97.739
G1 F1140 X98.259 Y98.542 E36.50564
G0 F9000 X98.259 Y97.976
G1 F1140 X98.022 Y97.739 E36.51679
G0 F9000 X93.739 Y98.548
G1 F1140 X97.450 Y102.258 E36.69132
G0 F9000 X96.884 Y102.258
G1 F1140 X93.739 Y99.113 E36.83925
G0 F9000 X93.739 Y99.679
G1 F1140 X96.319 Y102.258 E36.96059
G0 F9000 X95.753 Y102.258
G1 F1140 X93.739 Y100.245 E37.05529
G0 F9000 X93.739 Y100.810
G1 F1140 X95.187 Y102.258 E37.12340
G0 F9000 X94.622 Y102.258
G1 F1140 X93.739 Y101.376 E37.16491
G0 F9000 X93.739 Y101.942
G1 F1140 X94.056 Y102.258 E37.17980
;- print lap time : 6.046991
;- print accumulated time : 75.119971


;-----------------------------------------------------------------------
;LAYER:3

;T0 time_end (path print end time of T0): 6.16158 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : 0.236984 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z0.900
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F1140 X93.600 Y97.600 E37.33945
G1 X98.400 Y97.600 E37.49910
G1 X98.400 Y102.400 E37.65875
G1 X93.600 Y102.400 E37.81840
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F900 X93.200 Y97.200 E38.00465
G1 X98.800 Y97.200 E38.19091
G1 X98.800 Y102.800 E38.37717
G1 X93.200 Y102.800 E38.56342
G0 F9000 X93.750 Y102.259
;TYPE:SKIN
;EXTRUDER : 0
G1 F1140 X98.258 Y97.751 E38.77547
G0 F9000 X97.705 Y97.739
G1 F1140 X93.739 Y101.704 E38.96199
G0 F9000 X93.739 Y101.138
G1 F1140 X97.139 Y97.739 E39.12189
G0 F9000 X96.573 Y97.739
G1 F1140 X93.739 Y100.573 E39.25520
G0 F9000 X93.739 Y100.007
G1 F1140 X96.008 Y97.739 E39.36190
G0 F9000 X95.442 Y97.739
G1 F1140 X93.739 Y99.441 E39.44198
G0 F9000 X93.739 Y98.876
G1 F1140 X94.876 Y97.739 E39.49546
G0 F9000 X94.311 Y97.739
G1 F1140 X93.739 Y98.310 E39.52234
G0 F9000 X94.316 Y102.259
G1 F1140 X98.258 Y98.316 E39.70778
G0 F9000 X98.258 Y98.882
G1 F1140 X94.881 Y102.259 E39.86663
G0 F9000 X95.447 Y102.259
G1 F1140 X98.258 Y99.448 E39.99885
G0 F9000 X98.259 Y100.013
G1 F1140 X96.013 Y102.259 E40.10449
G0 F9000 X96.578 Y102.259
G1 F1140 X98.259 Y100.578 E40.18356
G0 F9000 X98.259 Y101.144
G1 F1140 X97.144 Y102.259 E40.23601
G0 F9000 X97.710 Y102.259
G1 F1140 X98.259 Y101.710 E40.26183
;- print lap time : 6.067086
;- print accumulated time : 81.187057


;-----------------------------------------------------------------------
;LAYER:4

;T0 time_end (path print end time of T0): 4.88561 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z1.100
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y102.400 E40.42148
G1 X93.600 Y97.600 E40.58113
G1 X98.400 Y97.600 E40.74078
G1 X98.400 Y102.400 E40.90043
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y102.800 E41.08668
G1 X93.200 Y97.200 E41.27294
G1 X98.800 Y97.200 E41.45920
G1 X98.800 Y102.800 E41.64545
G0 F9000 X98.500 Y102.590
G0 X98.260 Y101.088
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X94.911 Y97.739 E41.80298
G0 F9000 X97.422 Y97.739
G1 F1140 X93.739 Y101.421 E41.97619
;- print lap time : 4.869622
;- print accumulated time : 86.056679


;-----------------------------------------------------------------------
;LAYER:5

;T0 time_end (path print end time of T0): 4.8968 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z1.300
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y97.600 E42.13584
G1 X98.400 Y97.600 E42.29549
G1 X98.400 Y102.400 E42.45514
G1 X93.600 Y102.400 E42.61479
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y97.200 E42.80105
G1 X98.800 Y97.200 E42.98730
G1 X98.800 Y102.800 E43.17356
G1 X93.200 Y102.800 E43.35982
G0 F9000 X93.739 Y101.421
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X97.422 Y97.739 E43.53303
G0 F9000 X94.911 Y97.739
G1 F1140 X98.260 Y101.088 E43.69056
;- print lap time : 4.880435
;- print accumulated time : 90.937115


;-----------------------------------------------------------------------
;LAYER:6

;T0 time_end (path print end time of T0): 4.94552 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z1.500
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y102.400 E43.85021
G1 X93.600 Y97.600 E44.00985
G1 X98.400 Y97.600 E44.16950
G1 X98.400 Y102.400 E44.32915
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y102.800 E44.51541
G1 X93.200 Y97.200 E44.70166
G1 X98.800 Y97.200 E44.88792
G1 X98.800 Y102.800 E45.07418
G0 F9000 X98.500 Y102.590
G0 X98.260 Y101.088
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X94.911 Y97.739 E45.23170
G0 F9000 X97.422 Y97.739
G1 F1140 X93.739 Y101.421 E45.40492
;- print lap time : 4.929504
;- print accumulated time : 95.866619


;-----------------------------------------------------------------------
;LAYER:7

;T0 time_end (path print end time of T0): 4.8968 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z1.700
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y97.600 E45.56457
G1 X98.400 Y97.600 E45.72422
G1 X98.400 Y102.400 E45.88386
G1 X93.600 Y102.400 E46.04351
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y97.200 E46.22977
G1 X98.800 Y97.200 E46.41603
G1 X98.800 Y102.800 E46.60228
G1 X93.200 Y102.800 E46.78854
G0 F9000 X93.739 Y101.421
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X97.422 Y97.739 E46.96175
G0 F9000 X94.911 Y97.739
G1 F1140 X98.260 Y101.088 E47.11928
;- print lap time : 4.880435
;- print accumulated time : 100.747054


;-----------------------------------------------------------------------
;LAYER:8

;T0 time_end (path print end time of T0): 4.94552 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z1.900
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y102.400 E47.27893
G1 X93.600 Y97.600 E47.43858
G1 X98.400 Y97.600 E47.59823
G1 X98.400 Y102.400 E47.75787
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y102.800 E47.94413
G1 X93.200 Y97.200 E48.13039
G1 X98.800 Y97.200 E48.31665
G1 X98.800 Y102.800 E48.50290
G0 F9000 X98.500 Y102.590
G0 X98.260 Y101.088
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X94.911 Y97.739 E48.66043
G0 F9000 X97.422 Y97.739
G1 F1140 X93.739 Y101.421 E48.83364
;- print lap time : 4.929504
;- print accumulated time : 105.676558


;-----------------------------------------------------------------------
;LAYER:9

;T0 time_end (path print end time of T0): 4.8968 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z2.100
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y97.600 E48.99329
G1 X98.400 Y97.600 E49.15294
G1 X98.400 Y102.400 E49.31259
G1 X93.600 Y102.400 E49.47224
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y97.200 E49.65849
G1 X98.800 Y97.200 E49.84475
G1 X98.800 Y102.800 E50.03101
G1 X93.200 Y102.800 E50.21726
G0 F9000 X93.739 Y101.421
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X97.422 Y97.739 E50.39048
G0 F9000 X94.911 Y97.739
G1 F1140 X98.260 Y101.088 E50.54800
;- print lap time : 4.880435
;- print accumulated time : 110.556994


;-----------------------------------------------------------------------
;LAYER:10

;T0 time_end (path print end time of T0): 4.94552 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z2.300
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y102.400 E50.70765
G1 X93.600 Y97.600 E50.86730
G1 X98.400 Y97.600 E51.02695
G1 X98.400 Y102.400 E51.18660
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y102.800 E51.37286
G1 X93.200 Y97.200 E51.55911
G1 X98.800 Y97.200 E51.74537
G1 X98.800 Y102.800 E51.93163
G0 F9000 X98.500 Y102.590
G0 X98.260 Y101.088
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X94.911 Y97.739 E52.08915
G0 F9000 X97.422 Y97.739
G1 F1140 X93.739 Y101.421 E52.26237
;- print lap time : 4.929504
;- print accumulated time : 115.486498


;-----------------------------------------------------------------------
;LAYER:11

;T0 time_end (path print end time of T0): 4.8968 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z2.500
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y97.600 E52.42201
G1 X98.400 Y97.600 E52.58166
G1 X98.400 Y102.400 E52.74131
G1 X93.600 Y102.400 E52.90096
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y97.200 E53.08722
G1 X98.800 Y97.200 E53.27347
G1 X98.800 Y102.800 E53.45973
G1 X93.200 Y102.800 E53.64599
G0 F9000 X93.739 Y101.421
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X97.422 Y97.739 E53.81920
G0 F9000 X94.911 Y97.739
G1 F1140 X98.260 Y101.088 E53.97673
;- print lap time : 4.880435
;- print accumulated time : 120.366933


;-----------------------------------------------------------------------
;LAYER:12

;T0 time_end (path print end time of T0): 4.94552 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z2.700
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y102.400 E54.13638
G1 X93.600 Y97.600 E54.29602
G1 X98.400 Y97.600 E54.45567
G1 X98.400 Y102.400 E54.61532
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y102.800 E54.80158
G1 X93.200 Y97.200 E54.98784
G1 X98.800 Y97.200 E55.17409
G1 X98.800 Y102.800 E55.36035
G0 F9000 X98.500 Y102.590
G0 X98.260 Y101.088
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X94.911 Y97.739 E55.51788
G0 F9000 X97.422 Y97.739
G1 F1140 X93.739 Y101.421 E55.69109
;- print lap time : 4.929504
;- print accumulated time : 125.296438


;-----------------------------------------------------------------------
;LAYER:13

;T0 time_end (path print end time of T0): 4.8968 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z2.900
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y97.600 E55.85074
G1 X98.400 Y97.600 E56.01039
G1 X98.400 Y102.400 E56.17004
G1 X93.600 Y102.400 E56.32968
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y97.200 E56.51594
G1 X98.800 Y97.200 E56.70220
G1 X98.800 Y102.800 E56.88845
G1 X93.200 Y102.800 E57.07471
G0 F9000 X93.739 Y101.421
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X97.422 Y97.739 E57.24792
G0 F9000 X94.911 Y97.739
G1 F1140 X98.260 Y101.088 E57.40545
;- print lap time : 4.880435
;- print accumulated time : 130.176873


;-----------------------------------------------------------------------
;LAYER:14

;T0 time_end (path print end time of T0): 4.94552 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z3.100
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y102.400 E57.56510
G1 X93.600 Y97.600 E57.72475
G1 X98.400 Y97.600 E57.88440
G1 X98.400 Y102.400 E58.04405
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y102.800 E58.23030
G1 X93.200 Y97.200 E58.41656
G1 X98.800 Y97.200 E58.60282
G1 X98.800 Y102.800 E58.78907
G0 F9000 X98.500 Y102.590
G0 X98.260 Y101.088
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X94.911 Y97.739 E58.94660
G0 F9000 X97.422 Y97.739
G1 F1140 X93.739 Y101.421 E59.11981
;- print lap time : 4.929504
;- print accumulated time : 135.106377


;-----------------------------------------------------------------------
;LAYER:15

;T0 time_end (path print end time of T0): 4.8968 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z3.300
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y97.600 E59.27946
G1 X98.400 Y97.600 E59.43911
G1 X98.400 Y102.400 E59.59876
G1 X93.600 Y102.400 E59.75841
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y97.200 E59.94466
G1 X98.800 Y97.200 E60.13092
G1 X98.800 Y102.800 E60.31718
G1 X93.200 Y102.800 E60.50343
G0 F9000 X93.739 Y101.421
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X97.422 Y97.739 E60.67665
G0 F9000 X94.911 Y97.739
G1 F1140 X98.260 Y101.088 E60.83417
;- print lap time : 4.880435
;- print accumulated time : 139.986813


;-----------------------------------------------------------------------
;LAYER:16

;T0 time_end (path print end time of T0): 4.94552 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z3.500
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y102.400 E60.99382
G1 X93.600 Y97.600 E61.15347
G1 X98.400 Y97.600 E61.31312
G1 X98.400 Y102.400 E61.47277
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y102.800 E61.65903
G1 X93.200 Y97.200 E61.84528
G1 X98.800 Y97.200 E62.03154
G1 X98.800 Y102.800 E62.21780
G0 F9000 X98.500 Y102.590
G0 X98.260 Y101.088
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X94.911 Y97.739 E62.37532
G0 F9000 X97.422 Y97.739
G1 F1140 X93.739 Y101.421 E62.54854
;- print lap time : 4.929504
;- print accumulated time : 144.916317


;-----------------------------------------------------------------------
;LAYER:17

;T0 time_end (path print end time of T0): 4.8968 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z3.700
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y97.600 E62.70819
G1 X98.400 Y97.600 E62.86783
G1 X98.400 Y102.400 E63.02748
G1 X93.600 Y102.400 E63.18713
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y97.200 E63.37339
G1 X98.800 Y97.200 E63.55964
G1 X98.800 Y102.800 E63.74590
G1 X93.200 Y102.800 E63.93216
G0 F9000 X93.739 Y101.421
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X97.422 Y97.739 E64.10537
G0 F9000 X94.911 Y97.739
G1 F1140 X98.260 Y101.088 E64.26290
;- print lap time : 4.880435
;- print accumulated time : 149.796752


;-----------------------------------------------------------------------
;LAYER:18

;T0 time_end (path print end time of T0): 4.94552 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z3.900
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y102.400 E64.42255
G1 X93.600 Y97.600 E64.58220
G1 X98.400 Y97.600 E64.74184
G1 X98.400 Y102.400 E64.90149
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y102.800 E65.08775
G1 X93.200 Y97.200 E65.27401
G1 X98.800 Y97.200 E65.46026
G1 X98.800 Y102.800 E65.64652
G0 F9000 X98.500 Y102.590
G0 X98.260 Y101.088
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X94.911 Y97.739 E65.80405
G0 F9000 X97.422 Y97.739
G1 F1140 X93.739 Y101.421 E65.97726
;- print lap time : 4.929504
;- print accumulated time : 154.726256


;-----------------------------------------------------------------------
;LAYER:19

;T0 time_end (path print end time of T0): 4.8968 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z4.100
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y97.600 E66.13691
G1 X98.400 Y97.600 E66.29656
G1 X98.400 Y102.400 E66.45621
G1 X93.600 Y102.400 E66.61585
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y97.200 E66.80211
G1 X98.800 Y97.200 E66.98837
G1 X98.800 Y102.800 E67.17463
G1 X93.200 Y102.800 E67.36088
G0 F9000 X93.739 Y101.421
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X97.422 Y97.739 E67.53410
G0 F9000 X94.911 Y97.739
G1 F1140 X98.260 Y101.088 E67.69162
;- print lap time : 4.880435
;- print accumulated time : 159.606692


;-----------------------------------------------------------------------
;LAYER:20

;T0 time_end (path print end time of T0): 4.94552 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z4.300
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y102.400 E67.85127
G1 X93.600 Y97.600 E68.01092
G1 X98.400 Y97.600 E68.17057
G1 X98.400 Y102.400 E68.33022
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y102.800 E68.51647
G1 X93.200 Y97.200 E68.70273
G1 X98.800 Y97.200 E68.88899
G1 X98.800 Y102.800 E69.07524
G0 F9000 X98.500 Y102.590
G0 X98.260 Y101.088
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X94.911 Y97.739 E69.23277
G0 F9000 X97.422 Y97.739
G1 F1140 X93.739 Y101.421 E69.40598
;- print lap time : 4.929504
;- print accumulated time : 164.536196


;-----------------------------------------------------------------------
;LAYER:21

;T0 time_end (path print end time of T0): 4.8968 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z4.500
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y97.600 E69.56563
G1 X98.400 Y97.600 E69.72528
G1 X98.400 Y102.400 E69.88493
G1 X93.600 Y102.400 E70.04458
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y97.200 E70.23084
G1 X98.800 Y97.200 E70.41709
G1 X98.800 Y102.800 E70.60335
G1 X93.200 Y102.800 E70.78961
G0 F9000 X93.739 Y101.421
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X97.422 Y97.739 E70.96282
G0 F9000 X94.911 Y97.739
G1 F1140 X98.260 Y101.088 E71.12035
;- print lap time : 4.880435
;- print accumulated time : 169.416631


;-----------------------------------------------------------------------
;LAYER:22

;T0 time_end (path print end time of T0): 4.94552 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z4.700
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y102.400 E71.27999
G1 X93.600 Y97.600 E71.43964
G1 X98.400 Y97.600 E71.59929
G1 X98.400 Y102.400 E71.75894
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y102.800 E71.94520
G1 X93.200 Y97.200 E72.13145
G1 X98.800 Y97.200 E72.31771
G1 X98.800 Y102.800 E72.50397
G0 F9000 X98.500 Y102.590
G0 X98.260 Y101.088
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X94.911 Y97.739 E72.66149
G0 F9000 X97.422 Y97.739
G1 F1140 X93.739 Y101.421 E72.83471
;- print lap time : 4.929504
;- print accumulated time : 174.346135


;-----------------------------------------------------------------------
;LAYER:23

;T0 time_end (path print end time of T0): 4.8968 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z4.900
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y97.600 E72.99436
G1 X98.400 Y97.600 E73.15400
G1 X98.400 Y102.400 E73.31365
G1 X93.600 Y102.400 E73.47330
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y97.200 E73.65956
G1 X98.800 Y97.200 E73.84582
G1 X98.800 Y102.800 E74.03207
G1 X93.200 Y102.800 E74.21833
G0 F9000 X93.739 Y101.421
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X97.422 Y97.739 E74.39154
G0 F9000 X94.911 Y97.739
G1 F1140 X98.260 Y101.088 E74.54907
;- print lap time : 4.880435
;- print accumulated time : 179.226571


;-----------------------------------------------------------------------
;LAYER:24

;T0 time_end (path print end time of T0): 4.94552 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z5.100
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y102.400 E74.70872
G1 X93.600 Y97.600 E74.86837
G1 X98.400 Y97.600 E75.02802
G1 X98.400 Y102.400 E75.18766
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y102.800 E75.37392
G1 X93.200 Y97.200 E75.56018
G1 X98.800 Y97.200 E75.74643
G1 X98.800 Y102.800 E75.93269
G0 F9000 X98.500 Y102.590
G0 X98.260 Y101.088
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X94.911 Y97.739 E76.09022
G0 F9000 X97.422 Y97.739
G1 F1140 X93.739 Y101.421 E76.26343
;- print lap time : 4.929504
;- print accumulated time : 184.156075


;-----------------------------------------------------------------------
;LAYER:25

;T0 time_end (path print end time of T0): 4.8968 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : -1 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z5.300
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F780 X93.600 Y97.600 E76.42308
G1 X98.400 Y97.600 E76.58273
G1 X98.400 Y102.400 E76.74238
G1 X93.600 Y102.400 E76.90203
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F540 X93.200 Y97.200 E77.08828
G1 X98.800 Y97.200 E77.27454
G1 X98.800 Y102.800 E77.46080
G1 X93.200 Y102.800 E77.64705
G0 F9000 X93.739 Y101.421
;TYPE:FILL
;EXTRUDER : 0
G1 F1140 X97.422 Y97.739 E77.82027
G0 F9000 X94.911 Y97.739
G1 F1140 X98.260 Y101.088 E77.97779
;- print lap time : 4.880435
;- print accumulated time : 189.036510


;-----------------------------------------------------------------------
;LAYER:26

;T0 time_end (path print end time of T0): 6.12636 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : 0.235629 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z5.500
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F1200 X93.600 Y102.400 E78.13744
G1 X93.600 Y97.600 E78.29709
G1 X98.400 Y97.600 E78.45674
G1 X98.400 Y102.400 E78.61639
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F900 X93.200 Y102.800 E78.80264
G1 X93.200 Y97.200 E78.98890
G1 X98.800 Y97.200 E79.17516
G1 X98.800 Y102.800 E79.36141
G0 F9000 X98.016 Y102.258
;TYPE:SKIN
;EXTRUDER : 0
G1 F1200 X93.739 Y97.982 E79.56257
G0 F9000 X94.062 Y97.739
G1 F1200 X98.260 Y101.937 E79.76003
G0 F9000 X98.260 Y101.371
G1 F1200 X94.628 Y97.739 E79.93087
G0 F9000 X95.194 Y97.739
G1 F1200 X98.260 Y100.805 E80.07508
G0 F9000 X98.260 Y100.240
G1 F1200 X95.759 Y97.739 E80.19272
G0 F9000 X96.325 Y97.739
G1 F1200 X98.259 Y99.673 E80.28369
G0 F9000 X98.259 Y99.108
G1 F1200 X96.891 Y97.739 E80.34806
G0 F9000 X97.456 Y97.739
G1 F1200 X98.259 Y98.542 E80.38583
G0 F9000 X98.259 Y97.976
G1 F1200 X98.022 Y97.739 E80.39698
G0 F9000 X93.739 Y98.548
G1 F1200 X97.450 Y102.258 E80.57151
G0 F9000 X96.884 Y102.258
G1 F1200 X93.739 Y99.113 E80.71944
G0 F9000 X93.739 Y99.679
G1 F1200 X96.319 Y102.258 E80.84077
G0 F9000 X95.753 Y102.258
G1 F1200 X93.739 Y100.245 E80.93548
G0 F9000 X93.739 Y100.810
G1 F1200 X95.187 Y102.258 E81.00359
G0 F9000 X94.622 Y102.258
G1 F1200 X93.739 Y101.376 E81.04510
G0 F9000 X93.739 Y101.942
G1 F1200 X94.056 Y102.258 E81.05999
;- print lap time : 6.023472
;- print accumulated time : 195.059982


;-----------------------------------------------------------------------
;LAYER:27

;T0 time_end (path print end time of T0): 5.98873 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : 0.230336 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z5.700
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F1200 X93.600 Y97.600 E81.21964
G1 X98.400 Y97.600 E81.37929
G1 X98.400 Y102.400 E81.53893
G1 X93.600 Y102.400 E81.69858
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F900 X93.200 Y97.200 E81.88484
G1 X98.800 Y97.200 E82.07110
G1 X98.800 Y102.800 E82.25735
G1 X93.200 Y102.800 E82.44361
G0 F9000 X93.750 Y102.259
;TYPE:SKIN
;EXTRUDER : 0
G1 F1200 X98.258 Y97.751 E82.65565
G0 F9000 X97.705 Y97.739
G1 F1200 X93.739 Y101.704 E82.84218
G0 F9000 X93.739 Y101.138
G1 F1200 X97.139 Y97.739 E83.00208
G0 F9000 X96.573 Y97.739
G1 F1200 X93.739 Y100.573 E83.13538
G0 F9000 X93.739 Y100.007
G1 F1200 X96.008 Y97.739 E83.24209
G0 F9000 X95.442 Y97.739
G1 F1200 X93.739 Y99.441 E83.32217
G0 F9000 X93.739 Y98.876
G1 F1200 X94.876 Y97.739 E83.37565
G0 F9000 X94.311 Y97.739
G1 F1200 X93.739 Y98.310 E83.40253
G0 F9000 X94.316 Y102.259
G1 F1200 X98.258 Y98.316 E83.58797
G0 F9000 X98.258 Y98.882
G1 F1200 X94.881 Y102.259 E83.74682
G0 F9000 X95.447 Y102.259
G1 F1200 X98.258 Y99.448 E83.87904
G0 F9000 X98.259 Y100.013
G1 F1200 X96.013 Y102.259 E83.98468
G0 F9000 X96.578 Y102.259
G1 F1200 X98.259 Y100.578 E84.06375
G0 F9000 X98.259 Y101.144
G1 F1200 X97.144 Y102.259 E84.11620
G0 F9000 X97.710 Y102.259
G1 F1200 X98.259 Y101.710 E84.14202
;- print lap time : 5.891975
;- print accumulated time : 200.951957


;-----------------------------------------------------------------------
;LAYER:28

;T0 time_end (path print end time of T0): 6.06645 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : 0.233325 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X98.400 Y102.400 Z5.900
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F1200 X93.600 Y102.400 E84.30167
G1 X93.600 Y97.600 E84.46132
G1 X98.400 Y97.600 E84.62097
G1 X98.400 Y102.400 E84.78061
G0 F9000 X98.800 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F900 X93.200 Y102.800 E84.96687
G1 X93.200 Y97.200 E85.15313
G1 X98.800 Y97.200 E85.33939
G1 X98.800 Y102.800 E85.52564
G0 F9000 X98.016 Y102.258
;TYPE:SKIN
;EXTRUDER : 0
G1 F1200 X93.739 Y97.982 E85.72680
G0 F9000 X94.062 Y97.739
G1 F1200 X98.260 Y101.937 E85.92426
G0 F9000 X98.260 Y101.371
G1 F1200 X94.628 Y97.739 E86.09509
G0 F9000 X95.194 Y97.739
G1 F1200 X98.260 Y100.805 E86.23931
G0 F9000 X98.260 Y100.240
G1 F1200 X95.759 Y97.739 E86.35695
G0 F9000 X96.325 Y97.739
G1 F1200 X98.259 Y99.673 E86.44792
G0 F9000 X98.259 Y99.108
G1 F1200 X96.891 Y97.739 E86.51229
G0 F9000 X97.456 Y97.739
G1 F1200 X98.259 Y98.542 E86.55006
G0 F9000 X98.259 Y97.976
G1 F1200 X98.022 Y97.739 E86.56121
G0 F9000 X93.739 Y98.548
G1 F1200 X97.450 Y102.258 E86.73574
G0 F9000 X96.884 Y102.258
G1 F1200 X93.739 Y99.113 E86.88367
G0 F9000 X93.739 Y99.679
G1 F1200 X96.319 Y102.258 E87.00500
G0 F9000 X95.753 Y102.258
G1 F1200 X93.739 Y100.245 E87.09971
G0 F9000 X93.739 Y100.810
G1 F1200 X95.187 Y102.258 E87.16782
G0 F9000 X94.622 Y102.258
G1 F1200 X93.739 Y101.376 E87.20933
G0 F9000 X93.739 Y101.942
G1 F1200 X94.056 Y102.258 E87.22422
;- print lap time : 5.963629
;- print accumulated time : 206.915586


;-----------------------------------------------------------------------
;LAYER:29

;T0 time_end (path print end time of T0): 5.98873 
;T0 time_threshold (based of T1)        : 5 
;T0 time_standby (based of T1)          : 104 
;T0 time_preheat (preheat code for T1)  : 0.230336 
;T1 time_end (path print end time of T1): 0 
;T1 time_threshold (based of T0)        : 5 
;T1 time_standby (based of T0)          : 104 
;T1 time_preheat (preheat code for T0)  : -1 
G0 F9000 X93.600 Y102.400 Z6.100
;TYPE:WALL-INNER
;EXTRUDER : 0
G1 F1200 X93.600 Y97.600 E87.38386
G1 X98.400 Y97.600 E87.54351
G1 X98.400 Y102.400 E87.70316
G1 X93.600 Y102.400 E87.86281
G0 F9000 X93.200 Y102.800
;TYPE:WALL-OUTER
;EXTRUDER : 0
G1 F900 X93.200 Y97.200 E88.04907
G1 X98.800 Y97.200 E88.23532
G1 X98.800 Y102.800 E88.42158
G1 X93.200 Y102.800 E88.60784
G0 F9000 X93.750 Y102.259
;TYPE:SKIN
;EXTRUDER : 0
G1 F1200 X98.258 Y97.751 E88.81988
G0 F9000 X97.705 Y97.739
G1 F1200 X93.739 Y101.704 E89.00641
G0 F9000 X93.739 Y101.138
G1 F1200 X97.139 Y97.739 E89.16631
G0 F9000 X96.573 Y97.739
G1 F1200 X93.739 Y100.573 E89.29961
G0 F9000 X93.739 Y100.007
G1 F1200 X96.008 Y97.739 E89.40631
G0 F9000 X95.442 Y97.739
G1 F1200 X93.739 Y99.441 E89.48639
G0 F9000 X93.739 Y98.876
G1 F1200 X94.876 Y97.739 E89.53987
G0 F9000 X94.311 Y97.739
G1 F1200 X93.739 Y98.310 E89.56676
G0 F9000 X94.316 Y102.259
G1 F1200 X98.258 Y98.316 E89.75220
G0 F9000 X98.258 Y98.882
G1 F1200 X94.881 Y102.259 E89.91104
G0 F9000 X95.447 Y102.259
G1 F1200 X98.258 Y99.448 E90.04326
G0 F9000 X98.259 Y100.013
G1 F1200 X96.013 Y102.259 E90.14891
G0 F9000 X96.578 Y102.259
G1 F1200 X98.259 Y100.578 E90.22798
G0 F9000 X98.259 Y101.144
G1 F1200 X97.144 Y102.259 E90.28042
G0 F9000 X97.710 Y102.259
G1 F1200 X98.259 Y101.710 E90.30625
;- print lap time : 5.891975
;- print accumulated time : 212.807561


M104 T0 S0		;turn off nozzle 0
M104 T1 S0		;turn off nozzle 1
M140 S0		;turn off the bed
G91		;relative positioning
G1 E-2 F1800	;retract the filament to release the pressure
G1 Z5 F600	;lift the nozzle off the print
G90		;absolute positioning
G28 X0 Y0	;park the head
M107		;fan off
M84		;motors off
