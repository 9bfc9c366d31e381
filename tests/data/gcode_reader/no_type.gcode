;start code line 1
;start code line 2
;start code line 3
;start code line 4
;start code line 5
;start code line 6
;start code line 7
;start code line 8
;start code line 9
;start code line 10
;LAYER:0
G0 X10 Y10 Z0.2
G1 X20 Y10 E1
G1 X20 Y20 E2
G0 X30 Y30
;LAYER:1
G1 X40 Y40 E3
G0 X5 Y5
