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
G0 X0 Y0
;TYPE:OVERMOVEX
G1 X1 Y0
G0 X2 Y0
G0 X3 Y0
G0 X4 Y0
;TYPE:WALL-INNER
G0 X5 Y0
G1 X6 Y0
