
;VELTA Vudodad Version : 1.0.0.0

;Layer_Height(mm) : 0.200000
;Wall_Thickness(mm) : 0.800000
;Retraction_Enabled(0=Off,1=On) : 1
;Bottom/Top_Thickness(mm) : 0.800000
;Fill_Density(%) : 20.000000
;Nozzle_Size(mm) : 0.400000
;Print_Speed(mm/s) : 50.000000

;PRINTER_MODEL: [MK310]
;ESTIMATION_TIME: [0000:19:13]
;CARTRIDGE_COUNT_TOTAL: [4]
;USEDNOZZLE: [3]
;CARTRIDGE_USED_STATE: [F:F:T:T]
;ESTIMATION_FILAMENT: [1331]
;MASS: [4.0]
;MATERIAL: [ABS]
M605 S2	;Replication Print

;LAYER:0
G0 F3000 X5.0 Y5.0 Z0.2
;TYPE:SKIN
G1 F1200 X15.0 Y5.0 E1.0
