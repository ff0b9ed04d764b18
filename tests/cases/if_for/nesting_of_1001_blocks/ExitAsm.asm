;ษออออออออออออออออออออออออออออออออออออออออออออออออออป
;บ      Kompiler of a small teaching language       บ
;บ       Target: 16-bit DOS, MASM/TASM syntax       บ
;บ      Assemble and link this file to run it       บ
;บ       Written by the compiler; do not edit       บ
;ศออออออออออออออออออออออออออออออออออออออออออออออออออผ
Title         Kompiler
;-------------------------------------------
StackSg       segment  para stack 'Stack'
                   dw  32767 dup(?)
StackSg       ends
;-------------------------------------------
DataSg        segment  para 'Data'
                    a  dw  00
              @probel  db  13,10,'$'
           @WriteSymb  db  6 dup(' '),'$'
          @ASCIIToHex  db  6 dup(' ')
            @Factor10  dw  1
               @Smesh  dw  00
DataSg        ends
;------------------------------------------
CodeSg        segment  para 'Code'
               assume  CS:CodeSg,DS:DataSg,SS:StackSg

Begin            Proc  far
                 push  DS
                  sub  AX,AX
                 push  AX
                  mov  AX,DataSg
                  mov  DS,AX

                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then1
                  jmp  AfterTHEN1
Then1:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then2
                  jmp  AfterTHEN2
Then2:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then3
                  jmp  AfterTHEN3
Then3:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then4
                  jmp  AfterTHEN4
Then4:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then5
                  jmp  AfterTHEN5
Then5:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then6
                  jmp  AfterTHEN6
Then6:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then7
                  jmp  AfterTHEN7
Then7:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then8
                  jmp  AfterTHEN8
Then8:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then9
                  jmp  AfterTHEN9
Then9:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then10
                  jmp  AfterTHEN10
Then10:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then11
                  jmp  AfterTHEN11
Then11:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then12
                  jmp  AfterTHEN12
Then12:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then13
                  jmp  AfterTHEN13
Then13:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then14
                  jmp  AfterTHEN14
Then14:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then15
                  jmp  AfterTHEN15
Then15:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then16
                  jmp  AfterTHEN16
Then16:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then17
                  jmp  AfterTHEN17
Then17:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then18
                  jmp  AfterTHEN18
Then18:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then19
                  jmp  AfterTHEN19
Then19:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then20
                  jmp  AfterTHEN20
Then20:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then21
                  jmp  AfterTHEN21
Then21:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then22
                  jmp  AfterTHEN22
Then22:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then23
                  jmp  AfterTHEN23
Then23:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then24
                  jmp  AfterTHEN24
Then24:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then25
                  jmp  AfterTHEN25
Then25:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then26
                  jmp  AfterTHEN26
Then26:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then27
                  jmp  AfterTHEN27
Then27:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then28
                  jmp  AfterTHEN28
Then28:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then29
                  jmp  AfterTHEN29
Then29:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then30
                  jmp  AfterTHEN30
Then30:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then31
                  jmp  AfterTHEN31
Then31:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then32
                  jmp  AfterTHEN32
Then32:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then33
                  jmp  AfterTHEN33
Then33:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then34
                  jmp  AfterTHEN34
Then34:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then35
                  jmp  AfterTHEN35
Then35:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then36
                  jmp  AfterTHEN36
Then36:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then37
                  jmp  AfterTHEN37
Then37:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then38
                  jmp  AfterTHEN38
Then38:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then39
                  jmp  AfterTHEN39
Then39:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then40
                  jmp  AfterTHEN40
Then40:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then41
                  jmp  AfterTHEN41
Then41:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then42
                  jmp  AfterTHEN42
Then42:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then43
                  jmp  AfterTHEN43
Then43:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then44
                  jmp  AfterTHEN44
Then44:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then45
                  jmp  AfterTHEN45
Then45:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then46
                  jmp  AfterTHEN46
Then46:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then47
                  jmp  AfterTHEN47
Then47:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then48
                  jmp  AfterTHEN48
Then48:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then49
                  jmp  AfterTHEN49
Then49:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then50
                  jmp  AfterTHEN50
Then50:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then51
                  jmp  AfterTHEN51
Then51:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then52
                  jmp  AfterTHEN52
Then52:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then53
                  jmp  AfterTHEN53
Then53:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then54
                  jmp  AfterTHEN54
Then54:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then55
                  jmp  AfterTHEN55
Then55:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then56
                  jmp  AfterTHEN56
Then56:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then57
                  jmp  AfterTHEN57
Then57:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then58
                  jmp  AfterTHEN58
Then58:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then59
                  jmp  AfterTHEN59
Then59:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then60
                  jmp  AfterTHEN60
Then60:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then61
                  jmp  AfterTHEN61
Then61:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then62
                  jmp  AfterTHEN62
Then62:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then63
                  jmp  AfterTHEN63
Then63:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then64
                  jmp  AfterTHEN64
Then64:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then65
                  jmp  AfterTHEN65
Then65:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then66
                  jmp  AfterTHEN66
Then66:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then67
                  jmp  AfterTHEN67
Then67:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then68
                  jmp  AfterTHEN68
Then68:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then69
                  jmp  AfterTHEN69
Then69:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then70
                  jmp  AfterTHEN70
Then70:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then71
                  jmp  AfterTHEN71
Then71:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then72
                  jmp  AfterTHEN72
Then72:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then73
                  jmp  AfterTHEN73
Then73:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then74
                  jmp  AfterTHEN74
Then74:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then75
                  jmp  AfterTHEN75
Then75:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then76
                  jmp  AfterTHEN76
Then76:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then77
                  jmp  AfterTHEN77
Then77:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then78
                  jmp  AfterTHEN78
Then78:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then79
                  jmp  AfterTHEN79
Then79:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then80
                  jmp  AfterTHEN80
Then80:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then81
                  jmp  AfterTHEN81
Then81:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then82
                  jmp  AfterTHEN82
Then82:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then83
                  jmp  AfterTHEN83
Then83:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then84
                  jmp  AfterTHEN84
Then84:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then85
                  jmp  AfterTHEN85
Then85:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then86
                  jmp  AfterTHEN86
Then86:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then87
                  jmp  AfterTHEN87
Then87:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then88
                  jmp  AfterTHEN88
Then88:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then89
                  jmp  AfterTHEN89
Then89:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then90
                  jmp  AfterTHEN90
Then90:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then91
                  jmp  AfterTHEN91
Then91:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then92
                  jmp  AfterTHEN92
Then92:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then93
                  jmp  AfterTHEN93
Then93:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then94
                  jmp  AfterTHEN94
Then94:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then95
                  jmp  AfterTHEN95
Then95:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then96
                  jmp  AfterTHEN96
Then96:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then97
                  jmp  AfterTHEN97
Then97:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then98
                  jmp  AfterTHEN98
Then98:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then99
                  jmp  AfterTHEN99
Then99:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then100
                  jmp  AfterTHEN100
Then100:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then101
                  jmp  AfterTHEN101
Then101:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then102
                  jmp  AfterTHEN102
Then102:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then103
                  jmp  AfterTHEN103
Then103:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then104
                  jmp  AfterTHEN104
Then104:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then105
                  jmp  AfterTHEN105
Then105:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then106
                  jmp  AfterTHEN106
Then106:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then107
                  jmp  AfterTHEN107
Then107:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then108
                  jmp  AfterTHEN108
Then108:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then109
                  jmp  AfterTHEN109
Then109:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then110
                  jmp  AfterTHEN110
Then110:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then111
                  jmp  AfterTHEN111
Then111:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then112
                  jmp  AfterTHEN112
Then112:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then113
                  jmp  AfterTHEN113
Then113:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then114
                  jmp  AfterTHEN114
Then114:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then115
                  jmp  AfterTHEN115
Then115:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then116
                  jmp  AfterTHEN116
Then116:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then117
                  jmp  AfterTHEN117
Then117:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then118
                  jmp  AfterTHEN118
Then118:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then119
                  jmp  AfterTHEN119
Then119:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then120
                  jmp  AfterTHEN120
Then120:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then121
                  jmp  AfterTHEN121
Then121:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then122
                  jmp  AfterTHEN122
Then122:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then123
                  jmp  AfterTHEN123
Then123:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then124
                  jmp  AfterTHEN124
Then124:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then125
                  jmp  AfterTHEN125
Then125:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then126
                  jmp  AfterTHEN126
Then126:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then127
                  jmp  AfterTHEN127
Then127:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then128
                  jmp  AfterTHEN128
Then128:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then129
                  jmp  AfterTHEN129
Then129:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then130
                  jmp  AfterTHEN130
Then130:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then131
                  jmp  AfterTHEN131
Then131:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then132
                  jmp  AfterTHEN132
Then132:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then133
                  jmp  AfterTHEN133
Then133:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then134
                  jmp  AfterTHEN134
Then134:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then135
                  jmp  AfterTHEN135
Then135:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then136
                  jmp  AfterTHEN136
Then136:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then137
                  jmp  AfterTHEN137
Then137:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then138
                  jmp  AfterTHEN138
Then138:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then139
                  jmp  AfterTHEN139
Then139:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then140
                  jmp  AfterTHEN140
Then140:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then141
                  jmp  AfterTHEN141
Then141:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then142
                  jmp  AfterTHEN142
Then142:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then143
                  jmp  AfterTHEN143
Then143:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then144
                  jmp  AfterTHEN144
Then144:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then145
                  jmp  AfterTHEN145
Then145:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then146
                  jmp  AfterTHEN146
Then146:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then147
                  jmp  AfterTHEN147
Then147:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then148
                  jmp  AfterTHEN148
Then148:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then149
                  jmp  AfterTHEN149
Then149:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then150
                  jmp  AfterTHEN150
Then150:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then151
                  jmp  AfterTHEN151
Then151:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then152
                  jmp  AfterTHEN152
Then152:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then153
                  jmp  AfterTHEN153
Then153:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then154
                  jmp  AfterTHEN154
Then154:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then155
                  jmp  AfterTHEN155
Then155:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then156
                  jmp  AfterTHEN156
Then156:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then157
                  jmp  AfterTHEN157
Then157:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then158
                  jmp  AfterTHEN158
Then158:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then159
                  jmp  AfterTHEN159
Then159:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then160
                  jmp  AfterTHEN160
Then160:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then161
                  jmp  AfterTHEN161
Then161:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then162
                  jmp  AfterTHEN162
Then162:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then163
                  jmp  AfterTHEN163
Then163:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then164
                  jmp  AfterTHEN164
Then164:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then165
                  jmp  AfterTHEN165
Then165:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then166
                  jmp  AfterTHEN166
Then166:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then167
                  jmp  AfterTHEN167
Then167:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then168
                  jmp  AfterTHEN168
Then168:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then169
                  jmp  AfterTHEN169
Then169:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then170
                  jmp  AfterTHEN170
Then170:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then171
                  jmp  AfterTHEN171
Then171:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then172
                  jmp  AfterTHEN172
Then172:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then173
                  jmp  AfterTHEN173
Then173:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then174
                  jmp  AfterTHEN174
Then174:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then175
                  jmp  AfterTHEN175
Then175:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then176
                  jmp  AfterTHEN176
Then176:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then177
                  jmp  AfterTHEN177
Then177:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then178
                  jmp  AfterTHEN178
Then178:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then179
                  jmp  AfterTHEN179
Then179:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then180
                  jmp  AfterTHEN180
Then180:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then181
                  jmp  AfterTHEN181
Then181:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then182
                  jmp  AfterTHEN182
Then182:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then183
                  jmp  AfterTHEN183
Then183:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then184
                  jmp  AfterTHEN184
Then184:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then185
                  jmp  AfterTHEN185
Then185:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then186
                  jmp  AfterTHEN186
Then186:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then187
                  jmp  AfterTHEN187
Then187:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then188
                  jmp  AfterTHEN188
Then188:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then189
                  jmp  AfterTHEN189
Then189:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then190
                  jmp  AfterTHEN190
Then190:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then191
                  jmp  AfterTHEN191
Then191:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then192
                  jmp  AfterTHEN192
Then192:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then193
                  jmp  AfterTHEN193
Then193:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then194
                  jmp  AfterTHEN194
Then194:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then195
                  jmp  AfterTHEN195
Then195:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then196
                  jmp  AfterTHEN196
Then196:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then197
                  jmp  AfterTHEN197
Then197:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then198
                  jmp  AfterTHEN198
Then198:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then199
                  jmp  AfterTHEN199
Then199:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then200
                  jmp  AfterTHEN200
Then200:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then201
                  jmp  AfterTHEN201
Then201:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then202
                  jmp  AfterTHEN202
Then202:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then203
                  jmp  AfterTHEN203
Then203:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then204
                  jmp  AfterTHEN204
Then204:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then205
                  jmp  AfterTHEN205
Then205:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then206
                  jmp  AfterTHEN206
Then206:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then207
                  jmp  AfterTHEN207
Then207:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then208
                  jmp  AfterTHEN208
Then208:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then209
                  jmp  AfterTHEN209
Then209:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then210
                  jmp  AfterTHEN210
Then210:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then211
                  jmp  AfterTHEN211
Then211:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then212
                  jmp  AfterTHEN212
Then212:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then213
                  jmp  AfterTHEN213
Then213:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then214
                  jmp  AfterTHEN214
Then214:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then215
                  jmp  AfterTHEN215
Then215:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then216
                  jmp  AfterTHEN216
Then216:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then217
                  jmp  AfterTHEN217
Then217:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then218
                  jmp  AfterTHEN218
Then218:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then219
                  jmp  AfterTHEN219
Then219:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then220
                  jmp  AfterTHEN220
Then220:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then221
                  jmp  AfterTHEN221
Then221:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then222
                  jmp  AfterTHEN222
Then222:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then223
                  jmp  AfterTHEN223
Then223:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then224
                  jmp  AfterTHEN224
Then224:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then225
                  jmp  AfterTHEN225
Then225:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then226
                  jmp  AfterTHEN226
Then226:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then227
                  jmp  AfterTHEN227
Then227:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then228
                  jmp  AfterTHEN228
Then228:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then229
                  jmp  AfterTHEN229
Then229:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then230
                  jmp  AfterTHEN230
Then230:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then231
                  jmp  AfterTHEN231
Then231:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then232
                  jmp  AfterTHEN232
Then232:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then233
                  jmp  AfterTHEN233
Then233:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then234
                  jmp  AfterTHEN234
Then234:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then235
                  jmp  AfterTHEN235
Then235:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then236
                  jmp  AfterTHEN236
Then236:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then237
                  jmp  AfterTHEN237
Then237:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then238
                  jmp  AfterTHEN238
Then238:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then239
                  jmp  AfterTHEN239
Then239:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then240
                  jmp  AfterTHEN240
Then240:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then241
                  jmp  AfterTHEN241
Then241:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then242
                  jmp  AfterTHEN242
Then242:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then243
                  jmp  AfterTHEN243
Then243:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then244
                  jmp  AfterTHEN244
Then244:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then245
                  jmp  AfterTHEN245
Then245:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then246
                  jmp  AfterTHEN246
Then246:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then247
                  jmp  AfterTHEN247
Then247:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then248
                  jmp  AfterTHEN248
Then248:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then249
                  jmp  AfterTHEN249
Then249:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then250
                  jmp  AfterTHEN250
Then250:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then251
                  jmp  AfterTHEN251
Then251:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then252
                  jmp  AfterTHEN252
Then252:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then253
                  jmp  AfterTHEN253
Then253:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then254
                  jmp  AfterTHEN254
Then254:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then255
                  jmp  AfterTHEN255
Then255:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then256
                  jmp  AfterTHEN256
Then256:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then257
                  jmp  AfterTHEN257
Then257:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then258
                  jmp  AfterTHEN258
Then258:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then259
                  jmp  AfterTHEN259
Then259:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then260
                  jmp  AfterTHEN260
Then260:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then261
                  jmp  AfterTHEN261
Then261:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then262
                  jmp  AfterTHEN262
Then262:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then263
                  jmp  AfterTHEN263
Then263:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then264
                  jmp  AfterTHEN264
Then264:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then265
                  jmp  AfterTHEN265
Then265:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then266
                  jmp  AfterTHEN266
Then266:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then267
                  jmp  AfterTHEN267
Then267:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then268
                  jmp  AfterTHEN268
Then268:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then269
                  jmp  AfterTHEN269
Then269:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then270
                  jmp  AfterTHEN270
Then270:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then271
                  jmp  AfterTHEN271
Then271:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then272
                  jmp  AfterTHEN272
Then272:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then273
                  jmp  AfterTHEN273
Then273:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then274
                  jmp  AfterTHEN274
Then274:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then275
                  jmp  AfterTHEN275
Then275:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then276
                  jmp  AfterTHEN276
Then276:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then277
                  jmp  AfterTHEN277
Then277:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then278
                  jmp  AfterTHEN278
Then278:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then279
                  jmp  AfterTHEN279
Then279:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then280
                  jmp  AfterTHEN280
Then280:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then281
                  jmp  AfterTHEN281
Then281:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then282
                  jmp  AfterTHEN282
Then282:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then283
                  jmp  AfterTHEN283
Then283:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then284
                  jmp  AfterTHEN284
Then284:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then285
                  jmp  AfterTHEN285
Then285:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then286
                  jmp  AfterTHEN286
Then286:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then287
                  jmp  AfterTHEN287
Then287:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then288
                  jmp  AfterTHEN288
Then288:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then289
                  jmp  AfterTHEN289
Then289:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then290
                  jmp  AfterTHEN290
Then290:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then291
                  jmp  AfterTHEN291
Then291:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then292
                  jmp  AfterTHEN292
Then292:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then293
                  jmp  AfterTHEN293
Then293:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then294
                  jmp  AfterTHEN294
Then294:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then295
                  jmp  AfterTHEN295
Then295:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then296
                  jmp  AfterTHEN296
Then296:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then297
                  jmp  AfterTHEN297
Then297:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then298
                  jmp  AfterTHEN298
Then298:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then299
                  jmp  AfterTHEN299
Then299:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then300
                  jmp  AfterTHEN300
Then300:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then301
                  jmp  AfterTHEN301
Then301:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then302
                  jmp  AfterTHEN302
Then302:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then303
                  jmp  AfterTHEN303
Then303:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then304
                  jmp  AfterTHEN304
Then304:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then305
                  jmp  AfterTHEN305
Then305:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then306
                  jmp  AfterTHEN306
Then306:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then307
                  jmp  AfterTHEN307
Then307:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then308
                  jmp  AfterTHEN308
Then308:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then309
                  jmp  AfterTHEN309
Then309:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then310
                  jmp  AfterTHEN310
Then310:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then311
                  jmp  AfterTHEN311
Then311:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then312
                  jmp  AfterTHEN312
Then312:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then313
                  jmp  AfterTHEN313
Then313:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then314
                  jmp  AfterTHEN314
Then314:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then315
                  jmp  AfterTHEN315
Then315:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then316
                  jmp  AfterTHEN316
Then316:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then317
                  jmp  AfterTHEN317
Then317:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then318
                  jmp  AfterTHEN318
Then318:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then319
                  jmp  AfterTHEN319
Then319:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then320
                  jmp  AfterTHEN320
Then320:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then321
                  jmp  AfterTHEN321
Then321:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then322
                  jmp  AfterTHEN322
Then322:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then323
                  jmp  AfterTHEN323
Then323:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then324
                  jmp  AfterTHEN324
Then324:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then325
                  jmp  AfterTHEN325
Then325:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then326
                  jmp  AfterTHEN326
Then326:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then327
                  jmp  AfterTHEN327
Then327:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then328
                  jmp  AfterTHEN328
Then328:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then329
                  jmp  AfterTHEN329
Then329:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then330
                  jmp  AfterTHEN330
Then330:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then331
                  jmp  AfterTHEN331
Then331:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then332
                  jmp  AfterTHEN332
Then332:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then333
                  jmp  AfterTHEN333
Then333:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then334
                  jmp  AfterTHEN334
Then334:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then335
                  jmp  AfterTHEN335
Then335:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then336
                  jmp  AfterTHEN336
Then336:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then337
                  jmp  AfterTHEN337
Then337:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then338
                  jmp  AfterTHEN338
Then338:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then339
                  jmp  AfterTHEN339
Then339:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then340
                  jmp  AfterTHEN340
Then340:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then341
                  jmp  AfterTHEN341
Then341:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then342
                  jmp  AfterTHEN342
Then342:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then343
                  jmp  AfterTHEN343
Then343:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then344
                  jmp  AfterTHEN344
Then344:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then345
                  jmp  AfterTHEN345
Then345:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then346
                  jmp  AfterTHEN346
Then346:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then347
                  jmp  AfterTHEN347
Then347:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then348
                  jmp  AfterTHEN348
Then348:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then349
                  jmp  AfterTHEN349
Then349:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then350
                  jmp  AfterTHEN350
Then350:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then351
                  jmp  AfterTHEN351
Then351:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then352
                  jmp  AfterTHEN352
Then352:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then353
                  jmp  AfterTHEN353
Then353:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then354
                  jmp  AfterTHEN354
Then354:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then355
                  jmp  AfterTHEN355
Then355:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then356
                  jmp  AfterTHEN356
Then356:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then357
                  jmp  AfterTHEN357
Then357:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then358
                  jmp  AfterTHEN358
Then358:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then359
                  jmp  AfterTHEN359
Then359:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then360
                  jmp  AfterTHEN360
Then360:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then361
                  jmp  AfterTHEN361
Then361:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then362
                  jmp  AfterTHEN362
Then362:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then363
                  jmp  AfterTHEN363
Then363:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then364
                  jmp  AfterTHEN364
Then364:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then365
                  jmp  AfterTHEN365
Then365:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then366
                  jmp  AfterTHEN366
Then366:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then367
                  jmp  AfterTHEN367
Then367:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then368
                  jmp  AfterTHEN368
Then368:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then369
                  jmp  AfterTHEN369
Then369:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then370
                  jmp  AfterTHEN370
Then370:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then371
                  jmp  AfterTHEN371
Then371:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then372
                  jmp  AfterTHEN372
Then372:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then373
                  jmp  AfterTHEN373
Then373:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then374
                  jmp  AfterTHEN374
Then374:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then375
                  jmp  AfterTHEN375
Then375:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then376
                  jmp  AfterTHEN376
Then376:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then377
                  jmp  AfterTHEN377
Then377:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then378
                  jmp  AfterTHEN378
Then378:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then379
                  jmp  AfterTHEN379
Then379:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then380
                  jmp  AfterTHEN380
Then380:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then381
                  jmp  AfterTHEN381
Then381:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then382
                  jmp  AfterTHEN382
Then382:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then383
                  jmp  AfterTHEN383
Then383:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then384
                  jmp  AfterTHEN384
Then384:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then385
                  jmp  AfterTHEN385
Then385:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then386
                  jmp  AfterTHEN386
Then386:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then387
                  jmp  AfterTHEN387
Then387:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then388
                  jmp  AfterTHEN388
Then388:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then389
                  jmp  AfterTHEN389
Then389:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then390
                  jmp  AfterTHEN390
Then390:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then391
                  jmp  AfterTHEN391
Then391:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then392
                  jmp  AfterTHEN392
Then392:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then393
                  jmp  AfterTHEN393
Then393:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then394
                  jmp  AfterTHEN394
Then394:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then395
                  jmp  AfterTHEN395
Then395:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then396
                  jmp  AfterTHEN396
Then396:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then397
                  jmp  AfterTHEN397
Then397:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then398
                  jmp  AfterTHEN398
Then398:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then399
                  jmp  AfterTHEN399
Then399:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then400
                  jmp  AfterTHEN400
Then400:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then401
                  jmp  AfterTHEN401
Then401:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then402
                  jmp  AfterTHEN402
Then402:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then403
                  jmp  AfterTHEN403
Then403:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then404
                  jmp  AfterTHEN404
Then404:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then405
                  jmp  AfterTHEN405
Then405:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then406
                  jmp  AfterTHEN406
Then406:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then407
                  jmp  AfterTHEN407
Then407:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then408
                  jmp  AfterTHEN408
Then408:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then409
                  jmp  AfterTHEN409
Then409:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then410
                  jmp  AfterTHEN410
Then410:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then411
                  jmp  AfterTHEN411
Then411:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then412
                  jmp  AfterTHEN412
Then412:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then413
                  jmp  AfterTHEN413
Then413:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then414
                  jmp  AfterTHEN414
Then414:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then415
                  jmp  AfterTHEN415
Then415:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then416
                  jmp  AfterTHEN416
Then416:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then417
                  jmp  AfterTHEN417
Then417:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then418
                  jmp  AfterTHEN418
Then418:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then419
                  jmp  AfterTHEN419
Then419:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then420
                  jmp  AfterTHEN420
Then420:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then421
                  jmp  AfterTHEN421
Then421:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then422
                  jmp  AfterTHEN422
Then422:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then423
                  jmp  AfterTHEN423
Then423:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then424
                  jmp  AfterTHEN424
Then424:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then425
                  jmp  AfterTHEN425
Then425:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then426
                  jmp  AfterTHEN426
Then426:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then427
                  jmp  AfterTHEN427
Then427:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then428
                  jmp  AfterTHEN428
Then428:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then429
                  jmp  AfterTHEN429
Then429:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then430
                  jmp  AfterTHEN430
Then430:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then431
                  jmp  AfterTHEN431
Then431:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then432
                  jmp  AfterTHEN432
Then432:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then433
                  jmp  AfterTHEN433
Then433:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then434
                  jmp  AfterTHEN434
Then434:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then435
                  jmp  AfterTHEN435
Then435:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then436
                  jmp  AfterTHEN436
Then436:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then437
                  jmp  AfterTHEN437
Then437:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then438
                  jmp  AfterTHEN438
Then438:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then439
                  jmp  AfterTHEN439
Then439:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then440
                  jmp  AfterTHEN440
Then440:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then441
                  jmp  AfterTHEN441
Then441:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then442
                  jmp  AfterTHEN442
Then442:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then443
                  jmp  AfterTHEN443
Then443:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then444
                  jmp  AfterTHEN444
Then444:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then445
                  jmp  AfterTHEN445
Then445:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then446
                  jmp  AfterTHEN446
Then446:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then447
                  jmp  AfterTHEN447
Then447:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then448
                  jmp  AfterTHEN448
Then448:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then449
                  jmp  AfterTHEN449
Then449:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then450
                  jmp  AfterTHEN450
Then450:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then451
                  jmp  AfterTHEN451
Then451:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then452
                  jmp  AfterTHEN452
Then452:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then453
                  jmp  AfterTHEN453
Then453:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then454
                  jmp  AfterTHEN454
Then454:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then455
                  jmp  AfterTHEN455
Then455:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then456
                  jmp  AfterTHEN456
Then456:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then457
                  jmp  AfterTHEN457
Then457:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then458
                  jmp  AfterTHEN458
Then458:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then459
                  jmp  AfterTHEN459
Then459:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then460
                  jmp  AfterTHEN460
Then460:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then461
                  jmp  AfterTHEN461
Then461:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then462
                  jmp  AfterTHEN462
Then462:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then463
                  jmp  AfterTHEN463
Then463:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then464
                  jmp  AfterTHEN464
Then464:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then465
                  jmp  AfterTHEN465
Then465:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then466
                  jmp  AfterTHEN466
Then466:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then467
                  jmp  AfterTHEN467
Then467:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then468
                  jmp  AfterTHEN468
Then468:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then469
                  jmp  AfterTHEN469
Then469:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then470
                  jmp  AfterTHEN470
Then470:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then471
                  jmp  AfterTHEN471
Then471:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then472
                  jmp  AfterTHEN472
Then472:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then473
                  jmp  AfterTHEN473
Then473:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then474
                  jmp  AfterTHEN474
Then474:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then475
                  jmp  AfterTHEN475
Then475:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then476
                  jmp  AfterTHEN476
Then476:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then477
                  jmp  AfterTHEN477
Then477:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then478
                  jmp  AfterTHEN478
Then478:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then479
                  jmp  AfterTHEN479
Then479:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then480
                  jmp  AfterTHEN480
Then480:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then481
                  jmp  AfterTHEN481
Then481:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then482
                  jmp  AfterTHEN482
Then482:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then483
                  jmp  AfterTHEN483
Then483:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then484
                  jmp  AfterTHEN484
Then484:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then485
                  jmp  AfterTHEN485
Then485:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then486
                  jmp  AfterTHEN486
Then486:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then487
                  jmp  AfterTHEN487
Then487:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then488
                  jmp  AfterTHEN488
Then488:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then489
                  jmp  AfterTHEN489
Then489:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then490
                  jmp  AfterTHEN490
Then490:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then491
                  jmp  AfterTHEN491
Then491:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then492
                  jmp  AfterTHEN492
Then492:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then493
                  jmp  AfterTHEN493
Then493:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then494
                  jmp  AfterTHEN494
Then494:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then495
                  jmp  AfterTHEN495
Then495:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then496
                  jmp  AfterTHEN496
Then496:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then497
                  jmp  AfterTHEN497
Then497:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then498
                  jmp  AfterTHEN498
Then498:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then499
                  jmp  AfterTHEN499
Then499:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then500
                  jmp  AfterTHEN500
Then500:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then501
                  jmp  AfterTHEN501
Then501:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then502
                  jmp  AfterTHEN502
Then502:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then503
                  jmp  AfterTHEN503
Then503:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then504
                  jmp  AfterTHEN504
Then504:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then505
                  jmp  AfterTHEN505
Then505:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then506
                  jmp  AfterTHEN506
Then506:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then507
                  jmp  AfterTHEN507
Then507:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then508
                  jmp  AfterTHEN508
Then508:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then509
                  jmp  AfterTHEN509
Then509:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then510
                  jmp  AfterTHEN510
Then510:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then511
                  jmp  AfterTHEN511
Then511:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then512
                  jmp  AfterTHEN512
Then512:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then513
                  jmp  AfterTHEN513
Then513:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then514
                  jmp  AfterTHEN514
Then514:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then515
                  jmp  AfterTHEN515
Then515:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then516
                  jmp  AfterTHEN516
Then516:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then517
                  jmp  AfterTHEN517
Then517:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then518
                  jmp  AfterTHEN518
Then518:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then519
                  jmp  AfterTHEN519
Then519:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then520
                  jmp  AfterTHEN520
Then520:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then521
                  jmp  AfterTHEN521
Then521:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then522
                  jmp  AfterTHEN522
Then522:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then523
                  jmp  AfterTHEN523
Then523:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then524
                  jmp  AfterTHEN524
Then524:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then525
                  jmp  AfterTHEN525
Then525:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then526
                  jmp  AfterTHEN526
Then526:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then527
                  jmp  AfterTHEN527
Then527:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then528
                  jmp  AfterTHEN528
Then528:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then529
                  jmp  AfterTHEN529
Then529:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then530
                  jmp  AfterTHEN530
Then530:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then531
                  jmp  AfterTHEN531
Then531:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then532
                  jmp  AfterTHEN532
Then532:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then533
                  jmp  AfterTHEN533
Then533:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then534
                  jmp  AfterTHEN534
Then534:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then535
                  jmp  AfterTHEN535
Then535:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then536
                  jmp  AfterTHEN536
Then536:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then537
                  jmp  AfterTHEN537
Then537:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then538
                  jmp  AfterTHEN538
Then538:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then539
                  jmp  AfterTHEN539
Then539:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then540
                  jmp  AfterTHEN540
Then540:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then541
                  jmp  AfterTHEN541
Then541:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then542
                  jmp  AfterTHEN542
Then542:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then543
                  jmp  AfterTHEN543
Then543:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then544
                  jmp  AfterTHEN544
Then544:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then545
                  jmp  AfterTHEN545
Then545:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then546
                  jmp  AfterTHEN546
Then546:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then547
                  jmp  AfterTHEN547
Then547:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then548
                  jmp  AfterTHEN548
Then548:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then549
                  jmp  AfterTHEN549
Then549:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then550
                  jmp  AfterTHEN550
Then550:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then551
                  jmp  AfterTHEN551
Then551:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then552
                  jmp  AfterTHEN552
Then552:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then553
                  jmp  AfterTHEN553
Then553:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then554
                  jmp  AfterTHEN554
Then554:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then555
                  jmp  AfterTHEN555
Then555:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then556
                  jmp  AfterTHEN556
Then556:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then557
                  jmp  AfterTHEN557
Then557:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then558
                  jmp  AfterTHEN558
Then558:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then559
                  jmp  AfterTHEN559
Then559:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then560
                  jmp  AfterTHEN560
Then560:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then561
                  jmp  AfterTHEN561
Then561:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then562
                  jmp  AfterTHEN562
Then562:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then563
                  jmp  AfterTHEN563
Then563:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then564
                  jmp  AfterTHEN564
Then564:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then565
                  jmp  AfterTHEN565
Then565:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then566
                  jmp  AfterTHEN566
Then566:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then567
                  jmp  AfterTHEN567
Then567:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then568
                  jmp  AfterTHEN568
Then568:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then569
                  jmp  AfterTHEN569
Then569:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then570
                  jmp  AfterTHEN570
Then570:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then571
                  jmp  AfterTHEN571
Then571:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then572
                  jmp  AfterTHEN572
Then572:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then573
                  jmp  AfterTHEN573
Then573:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then574
                  jmp  AfterTHEN574
Then574:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then575
                  jmp  AfterTHEN575
Then575:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then576
                  jmp  AfterTHEN576
Then576:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then577
                  jmp  AfterTHEN577
Then577:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then578
                  jmp  AfterTHEN578
Then578:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then579
                  jmp  AfterTHEN579
Then579:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then580
                  jmp  AfterTHEN580
Then580:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then581
                  jmp  AfterTHEN581
Then581:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then582
                  jmp  AfterTHEN582
Then582:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then583
                  jmp  AfterTHEN583
Then583:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then584
                  jmp  AfterTHEN584
Then584:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then585
                  jmp  AfterTHEN585
Then585:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then586
                  jmp  AfterTHEN586
Then586:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then587
                  jmp  AfterTHEN587
Then587:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then588
                  jmp  AfterTHEN588
Then588:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then589
                  jmp  AfterTHEN589
Then589:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then590
                  jmp  AfterTHEN590
Then590:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then591
                  jmp  AfterTHEN591
Then591:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then592
                  jmp  AfterTHEN592
Then592:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then593
                  jmp  AfterTHEN593
Then593:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then594
                  jmp  AfterTHEN594
Then594:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then595
                  jmp  AfterTHEN595
Then595:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then596
                  jmp  AfterTHEN596
Then596:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then597
                  jmp  AfterTHEN597
Then597:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then598
                  jmp  AfterTHEN598
Then598:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then599
                  jmp  AfterTHEN599
Then599:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then600
                  jmp  AfterTHEN600
Then600:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then601
                  jmp  AfterTHEN601
Then601:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then602
                  jmp  AfterTHEN602
Then602:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then603
                  jmp  AfterTHEN603
Then603:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then604
                  jmp  AfterTHEN604
Then604:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then605
                  jmp  AfterTHEN605
Then605:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then606
                  jmp  AfterTHEN606
Then606:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then607
                  jmp  AfterTHEN607
Then607:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then608
                  jmp  AfterTHEN608
Then608:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then609
                  jmp  AfterTHEN609
Then609:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then610
                  jmp  AfterTHEN610
Then610:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then611
                  jmp  AfterTHEN611
Then611:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then612
                  jmp  AfterTHEN612
Then612:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then613
                  jmp  AfterTHEN613
Then613:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then614
                  jmp  AfterTHEN614
Then614:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then615
                  jmp  AfterTHEN615
Then615:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then616
                  jmp  AfterTHEN616
Then616:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then617
                  jmp  AfterTHEN617
Then617:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then618
                  jmp  AfterTHEN618
Then618:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then619
                  jmp  AfterTHEN619
Then619:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then620
                  jmp  AfterTHEN620
Then620:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then621
                  jmp  AfterTHEN621
Then621:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then622
                  jmp  AfterTHEN622
Then622:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then623
                  jmp  AfterTHEN623
Then623:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then624
                  jmp  AfterTHEN624
Then624:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then625
                  jmp  AfterTHEN625
Then625:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then626
                  jmp  AfterTHEN626
Then626:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then627
                  jmp  AfterTHEN627
Then627:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then628
                  jmp  AfterTHEN628
Then628:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then629
                  jmp  AfterTHEN629
Then629:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then630
                  jmp  AfterTHEN630
Then630:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then631
                  jmp  AfterTHEN631
Then631:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then632
                  jmp  AfterTHEN632
Then632:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then633
                  jmp  AfterTHEN633
Then633:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then634
                  jmp  AfterTHEN634
Then634:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then635
                  jmp  AfterTHEN635
Then635:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then636
                  jmp  AfterTHEN636
Then636:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then637
                  jmp  AfterTHEN637
Then637:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then638
                  jmp  AfterTHEN638
Then638:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then639
                  jmp  AfterTHEN639
Then639:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then640
                  jmp  AfterTHEN640
Then640:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then641
                  jmp  AfterTHEN641
Then641:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then642
                  jmp  AfterTHEN642
Then642:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then643
                  jmp  AfterTHEN643
Then643:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then644
                  jmp  AfterTHEN644
Then644:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then645
                  jmp  AfterTHEN645
Then645:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then646
                  jmp  AfterTHEN646
Then646:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then647
                  jmp  AfterTHEN647
Then647:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then648
                  jmp  AfterTHEN648
Then648:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then649
                  jmp  AfterTHEN649
Then649:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then650
                  jmp  AfterTHEN650
Then650:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then651
                  jmp  AfterTHEN651
Then651:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then652
                  jmp  AfterTHEN652
Then652:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then653
                  jmp  AfterTHEN653
Then653:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then654
                  jmp  AfterTHEN654
Then654:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then655
                  jmp  AfterTHEN655
Then655:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then656
                  jmp  AfterTHEN656
Then656:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then657
                  jmp  AfterTHEN657
Then657:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then658
                  jmp  AfterTHEN658
Then658:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then659
                  jmp  AfterTHEN659
Then659:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then660
                  jmp  AfterTHEN660
Then660:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then661
                  jmp  AfterTHEN661
Then661:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then662
                  jmp  AfterTHEN662
Then662:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then663
                  jmp  AfterTHEN663
Then663:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then664
                  jmp  AfterTHEN664
Then664:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then665
                  jmp  AfterTHEN665
Then665:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then666
                  jmp  AfterTHEN666
Then666:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then667
                  jmp  AfterTHEN667
Then667:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then668
                  jmp  AfterTHEN668
Then668:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then669
                  jmp  AfterTHEN669
Then669:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then670
                  jmp  AfterTHEN670
Then670:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then671
                  jmp  AfterTHEN671
Then671:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then672
                  jmp  AfterTHEN672
Then672:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then673
                  jmp  AfterTHEN673
Then673:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then674
                  jmp  AfterTHEN674
Then674:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then675
                  jmp  AfterTHEN675
Then675:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then676
                  jmp  AfterTHEN676
Then676:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then677
                  jmp  AfterTHEN677
Then677:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then678
                  jmp  AfterTHEN678
Then678:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then679
                  jmp  AfterTHEN679
Then679:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then680
                  jmp  AfterTHEN680
Then680:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then681
                  jmp  AfterTHEN681
Then681:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then682
                  jmp  AfterTHEN682
Then682:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then683
                  jmp  AfterTHEN683
Then683:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then684
                  jmp  AfterTHEN684
Then684:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then685
                  jmp  AfterTHEN685
Then685:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then686
                  jmp  AfterTHEN686
Then686:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then687
                  jmp  AfterTHEN687
Then687:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then688
                  jmp  AfterTHEN688
Then688:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then689
                  jmp  AfterTHEN689
Then689:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then690
                  jmp  AfterTHEN690
Then690:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then691
                  jmp  AfterTHEN691
Then691:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then692
                  jmp  AfterTHEN692
Then692:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then693
                  jmp  AfterTHEN693
Then693:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then694
                  jmp  AfterTHEN694
Then694:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then695
                  jmp  AfterTHEN695
Then695:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then696
                  jmp  AfterTHEN696
Then696:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then697
                  jmp  AfterTHEN697
Then697:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then698
                  jmp  AfterTHEN698
Then698:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then699
                  jmp  AfterTHEN699
Then699:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then700
                  jmp  AfterTHEN700
Then700:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then701
                  jmp  AfterTHEN701
Then701:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then702
                  jmp  AfterTHEN702
Then702:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then703
                  jmp  AfterTHEN703
Then703:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then704
                  jmp  AfterTHEN704
Then704:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then705
                  jmp  AfterTHEN705
Then705:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then706
                  jmp  AfterTHEN706
Then706:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then707
                  jmp  AfterTHEN707
Then707:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then708
                  jmp  AfterTHEN708
Then708:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then709
                  jmp  AfterTHEN709
Then709:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then710
                  jmp  AfterTHEN710
Then710:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then711
                  jmp  AfterTHEN711
Then711:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then712
                  jmp  AfterTHEN712
Then712:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then713
                  jmp  AfterTHEN713
Then713:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then714
                  jmp  AfterTHEN714
Then714:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then715
                  jmp  AfterTHEN715
Then715:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then716
                  jmp  AfterTHEN716
Then716:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then717
                  jmp  AfterTHEN717
Then717:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then718
                  jmp  AfterTHEN718
Then718:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then719
                  jmp  AfterTHEN719
Then719:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then720
                  jmp  AfterTHEN720
Then720:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then721
                  jmp  AfterTHEN721
Then721:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then722
                  jmp  AfterTHEN722
Then722:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then723
                  jmp  AfterTHEN723
Then723:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then724
                  jmp  AfterTHEN724
Then724:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then725
                  jmp  AfterTHEN725
Then725:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then726
                  jmp  AfterTHEN726
Then726:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then727
                  jmp  AfterTHEN727
Then727:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then728
                  jmp  AfterTHEN728
Then728:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then729
                  jmp  AfterTHEN729
Then729:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then730
                  jmp  AfterTHEN730
Then730:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then731
                  jmp  AfterTHEN731
Then731:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then732
                  jmp  AfterTHEN732
Then732:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then733
                  jmp  AfterTHEN733
Then733:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then734
                  jmp  AfterTHEN734
Then734:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then735
                  jmp  AfterTHEN735
Then735:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then736
                  jmp  AfterTHEN736
Then736:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then737
                  jmp  AfterTHEN737
Then737:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then738
                  jmp  AfterTHEN738
Then738:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then739
                  jmp  AfterTHEN739
Then739:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then740
                  jmp  AfterTHEN740
Then740:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then741
                  jmp  AfterTHEN741
Then741:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then742
                  jmp  AfterTHEN742
Then742:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then743
                  jmp  AfterTHEN743
Then743:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then744
                  jmp  AfterTHEN744
Then744:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then745
                  jmp  AfterTHEN745
Then745:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then746
                  jmp  AfterTHEN746
Then746:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then747
                  jmp  AfterTHEN747
Then747:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then748
                  jmp  AfterTHEN748
Then748:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then749
                  jmp  AfterTHEN749
Then749:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then750
                  jmp  AfterTHEN750
Then750:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then751
                  jmp  AfterTHEN751
Then751:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then752
                  jmp  AfterTHEN752
Then752:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then753
                  jmp  AfterTHEN753
Then753:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then754
                  jmp  AfterTHEN754
Then754:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then755
                  jmp  AfterTHEN755
Then755:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then756
                  jmp  AfterTHEN756
Then756:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then757
                  jmp  AfterTHEN757
Then757:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then758
                  jmp  AfterTHEN758
Then758:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then759
                  jmp  AfterTHEN759
Then759:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then760
                  jmp  AfterTHEN760
Then760:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then761
                  jmp  AfterTHEN761
Then761:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then762
                  jmp  AfterTHEN762
Then762:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then763
                  jmp  AfterTHEN763
Then763:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then764
                  jmp  AfterTHEN764
Then764:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then765
                  jmp  AfterTHEN765
Then765:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then766
                  jmp  AfterTHEN766
Then766:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then767
                  jmp  AfterTHEN767
Then767:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then768
                  jmp  AfterTHEN768
Then768:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then769
                  jmp  AfterTHEN769
Then769:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then770
                  jmp  AfterTHEN770
Then770:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then771
                  jmp  AfterTHEN771
Then771:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then772
                  jmp  AfterTHEN772
Then772:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then773
                  jmp  AfterTHEN773
Then773:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then774
                  jmp  AfterTHEN774
Then774:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then775
                  jmp  AfterTHEN775
Then775:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then776
                  jmp  AfterTHEN776
Then776:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then777
                  jmp  AfterTHEN777
Then777:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then778
                  jmp  AfterTHEN778
Then778:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then779
                  jmp  AfterTHEN779
Then779:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then780
                  jmp  AfterTHEN780
Then780:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then781
                  jmp  AfterTHEN781
Then781:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then782
                  jmp  AfterTHEN782
Then782:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then783
                  jmp  AfterTHEN783
Then783:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then784
                  jmp  AfterTHEN784
Then784:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then785
                  jmp  AfterTHEN785
Then785:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then786
                  jmp  AfterTHEN786
Then786:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then787
                  jmp  AfterTHEN787
Then787:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then788
                  jmp  AfterTHEN788
Then788:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then789
                  jmp  AfterTHEN789
Then789:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then790
                  jmp  AfterTHEN790
Then790:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then791
                  jmp  AfterTHEN791
Then791:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then792
                  jmp  AfterTHEN792
Then792:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then793
                  jmp  AfterTHEN793
Then793:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then794
                  jmp  AfterTHEN794
Then794:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then795
                  jmp  AfterTHEN795
Then795:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then796
                  jmp  AfterTHEN796
Then796:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then797
                  jmp  AfterTHEN797
Then797:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then798
                  jmp  AfterTHEN798
Then798:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then799
                  jmp  AfterTHEN799
Then799:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then800
                  jmp  AfterTHEN800
Then800:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then801
                  jmp  AfterTHEN801
Then801:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then802
                  jmp  AfterTHEN802
Then802:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then803
                  jmp  AfterTHEN803
Then803:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then804
                  jmp  AfterTHEN804
Then804:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then805
                  jmp  AfterTHEN805
Then805:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then806
                  jmp  AfterTHEN806
Then806:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then807
                  jmp  AfterTHEN807
Then807:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then808
                  jmp  AfterTHEN808
Then808:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then809
                  jmp  AfterTHEN809
Then809:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then810
                  jmp  AfterTHEN810
Then810:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then811
                  jmp  AfterTHEN811
Then811:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then812
                  jmp  AfterTHEN812
Then812:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then813
                  jmp  AfterTHEN813
Then813:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then814
                  jmp  AfterTHEN814
Then814:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then815
                  jmp  AfterTHEN815
Then815:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then816
                  jmp  AfterTHEN816
Then816:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then817
                  jmp  AfterTHEN817
Then817:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then818
                  jmp  AfterTHEN818
Then818:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then819
                  jmp  AfterTHEN819
Then819:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then820
                  jmp  AfterTHEN820
Then820:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then821
                  jmp  AfterTHEN821
Then821:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then822
                  jmp  AfterTHEN822
Then822:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then823
                  jmp  AfterTHEN823
Then823:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then824
                  jmp  AfterTHEN824
Then824:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then825
                  jmp  AfterTHEN825
Then825:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then826
                  jmp  AfterTHEN826
Then826:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then827
                  jmp  AfterTHEN827
Then827:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then828
                  jmp  AfterTHEN828
Then828:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then829
                  jmp  AfterTHEN829
Then829:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then830
                  jmp  AfterTHEN830
Then830:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then831
                  jmp  AfterTHEN831
Then831:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then832
                  jmp  AfterTHEN832
Then832:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then833
                  jmp  AfterTHEN833
Then833:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then834
                  jmp  AfterTHEN834
Then834:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then835
                  jmp  AfterTHEN835
Then835:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then836
                  jmp  AfterTHEN836
Then836:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then837
                  jmp  AfterTHEN837
Then837:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then838
                  jmp  AfterTHEN838
Then838:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then839
                  jmp  AfterTHEN839
Then839:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then840
                  jmp  AfterTHEN840
Then840:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then841
                  jmp  AfterTHEN841
Then841:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then842
                  jmp  AfterTHEN842
Then842:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then843
                  jmp  AfterTHEN843
Then843:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then844
                  jmp  AfterTHEN844
Then844:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then845
                  jmp  AfterTHEN845
Then845:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then846
                  jmp  AfterTHEN846
Then846:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then847
                  jmp  AfterTHEN847
Then847:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then848
                  jmp  AfterTHEN848
Then848:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then849
                  jmp  AfterTHEN849
Then849:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then850
                  jmp  AfterTHEN850
Then850:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then851
                  jmp  AfterTHEN851
Then851:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then852
                  jmp  AfterTHEN852
Then852:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then853
                  jmp  AfterTHEN853
Then853:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then854
                  jmp  AfterTHEN854
Then854:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then855
                  jmp  AfterTHEN855
Then855:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then856
                  jmp  AfterTHEN856
Then856:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then857
                  jmp  AfterTHEN857
Then857:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then858
                  jmp  AfterTHEN858
Then858:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then859
                  jmp  AfterTHEN859
Then859:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then860
                  jmp  AfterTHEN860
Then860:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then861
                  jmp  AfterTHEN861
Then861:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then862
                  jmp  AfterTHEN862
Then862:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then863
                  jmp  AfterTHEN863
Then863:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then864
                  jmp  AfterTHEN864
Then864:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then865
                  jmp  AfterTHEN865
Then865:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then866
                  jmp  AfterTHEN866
Then866:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then867
                  jmp  AfterTHEN867
Then867:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then868
                  jmp  AfterTHEN868
Then868:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then869
                  jmp  AfterTHEN869
Then869:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then870
                  jmp  AfterTHEN870
Then870:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then871
                  jmp  AfterTHEN871
Then871:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then872
                  jmp  AfterTHEN872
Then872:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then873
                  jmp  AfterTHEN873
Then873:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then874
                  jmp  AfterTHEN874
Then874:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then875
                  jmp  AfterTHEN875
Then875:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then876
                  jmp  AfterTHEN876
Then876:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then877
                  jmp  AfterTHEN877
Then877:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then878
                  jmp  AfterTHEN878
Then878:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then879
                  jmp  AfterTHEN879
Then879:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then880
                  jmp  AfterTHEN880
Then880:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then881
                  jmp  AfterTHEN881
Then881:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then882
                  jmp  AfterTHEN882
Then882:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then883
                  jmp  AfterTHEN883
Then883:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then884
                  jmp  AfterTHEN884
Then884:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then885
                  jmp  AfterTHEN885
Then885:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then886
                  jmp  AfterTHEN886
Then886:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then887
                  jmp  AfterTHEN887
Then887:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then888
                  jmp  AfterTHEN888
Then888:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then889
                  jmp  AfterTHEN889
Then889:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then890
                  jmp  AfterTHEN890
Then890:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then891
                  jmp  AfterTHEN891
Then891:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then892
                  jmp  AfterTHEN892
Then892:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then893
                  jmp  AfterTHEN893
Then893:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then894
                  jmp  AfterTHEN894
Then894:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then895
                  jmp  AfterTHEN895
Then895:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then896
                  jmp  AfterTHEN896
Then896:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then897
                  jmp  AfterTHEN897
Then897:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then898
                  jmp  AfterTHEN898
Then898:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then899
                  jmp  AfterTHEN899
Then899:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then900
                  jmp  AfterTHEN900
Then900:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then901
                  jmp  AfterTHEN901
Then901:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then902
                  jmp  AfterTHEN902
Then902:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then903
                  jmp  AfterTHEN903
Then903:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then904
                  jmp  AfterTHEN904
Then904:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then905
                  jmp  AfterTHEN905
Then905:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then906
                  jmp  AfterTHEN906
Then906:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then907
                  jmp  AfterTHEN907
Then907:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then908
                  jmp  AfterTHEN908
Then908:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then909
                  jmp  AfterTHEN909
Then909:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then910
                  jmp  AfterTHEN910
Then910:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then911
                  jmp  AfterTHEN911
Then911:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then912
                  jmp  AfterTHEN912
Then912:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then913
                  jmp  AfterTHEN913
Then913:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then914
                  jmp  AfterTHEN914
Then914:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then915
                  jmp  AfterTHEN915
Then915:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then916
                  jmp  AfterTHEN916
Then916:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then917
                  jmp  AfterTHEN917
Then917:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then918
                  jmp  AfterTHEN918
Then918:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then919
                  jmp  AfterTHEN919
Then919:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then920
                  jmp  AfterTHEN920
Then920:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then921
                  jmp  AfterTHEN921
Then921:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then922
                  jmp  AfterTHEN922
Then922:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then923
                  jmp  AfterTHEN923
Then923:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then924
                  jmp  AfterTHEN924
Then924:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then925
                  jmp  AfterTHEN925
Then925:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then926
                  jmp  AfterTHEN926
Then926:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then927
                  jmp  AfterTHEN927
Then927:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then928
                  jmp  AfterTHEN928
Then928:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then929
                  jmp  AfterTHEN929
Then929:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then930
                  jmp  AfterTHEN930
Then930:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then931
                  jmp  AfterTHEN931
Then931:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then932
                  jmp  AfterTHEN932
Then932:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then933
                  jmp  AfterTHEN933
Then933:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then934
                  jmp  AfterTHEN934
Then934:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then935
                  jmp  AfterTHEN935
Then935:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then936
                  jmp  AfterTHEN936
Then936:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then937
                  jmp  AfterTHEN937
Then937:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then938
                  jmp  AfterTHEN938
Then938:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then939
                  jmp  AfterTHEN939
Then939:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then940
                  jmp  AfterTHEN940
Then940:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then941
                  jmp  AfterTHEN941
Then941:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then942
                  jmp  AfterTHEN942
Then942:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then943
                  jmp  AfterTHEN943
Then943:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then944
                  jmp  AfterTHEN944
Then944:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then945
                  jmp  AfterTHEN945
Then945:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then946
                  jmp  AfterTHEN946
Then946:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then947
                  jmp  AfterTHEN947
Then947:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then948
                  jmp  AfterTHEN948
Then948:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then949
                  jmp  AfterTHEN949
Then949:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then950
                  jmp  AfterTHEN950
Then950:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then951
                  jmp  AfterTHEN951
Then951:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then952
                  jmp  AfterTHEN952
Then952:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then953
                  jmp  AfterTHEN953
Then953:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then954
                  jmp  AfterTHEN954
Then954:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then955
                  jmp  AfterTHEN955
Then955:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then956
                  jmp  AfterTHEN956
Then956:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then957
                  jmp  AfterTHEN957
Then957:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then958
                  jmp  AfterTHEN958
Then958:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then959
                  jmp  AfterTHEN959
Then959:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then960
                  jmp  AfterTHEN960
Then960:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then961
                  jmp  AfterTHEN961
Then961:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then962
                  jmp  AfterTHEN962
Then962:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then963
                  jmp  AfterTHEN963
Then963:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then964
                  jmp  AfterTHEN964
Then964:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then965
                  jmp  AfterTHEN965
Then965:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then966
                  jmp  AfterTHEN966
Then966:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then967
                  jmp  AfterTHEN967
Then967:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then968
                  jmp  AfterTHEN968
Then968:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then969
                  jmp  AfterTHEN969
Then969:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then970
                  jmp  AfterTHEN970
Then970:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then971
                  jmp  AfterTHEN971
Then971:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then972
                  jmp  AfterTHEN972
Then972:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then973
                  jmp  AfterTHEN973
Then973:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then974
                  jmp  AfterTHEN974
Then974:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then975
                  jmp  AfterTHEN975
Then975:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then976
                  jmp  AfterTHEN976
Then976:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then977
                  jmp  AfterTHEN977
Then977:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then978
                  jmp  AfterTHEN978
Then978:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then979
                  jmp  AfterTHEN979
Then979:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then980
                  jmp  AfterTHEN980
Then980:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then981
                  jmp  AfterTHEN981
Then981:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then982
                  jmp  AfterTHEN982
Then982:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then983
                  jmp  AfterTHEN983
Then983:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then984
                  jmp  AfterTHEN984
Then984:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then985
                  jmp  AfterTHEN985
Then985:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then986
                  jmp  AfterTHEN986
Then986:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then987
                  jmp  AfterTHEN987
Then987:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then988
                  jmp  AfterTHEN988
Then988:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then989
                  jmp  AfterTHEN989
Then989:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then990
                  jmp  AfterTHEN990
Then990:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then991
                  jmp  AfterTHEN991
Then991:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then992
                  jmp  AfterTHEN992
Then992:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then993
                  jmp  AfterTHEN993
Then993:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then994
                  jmp  AfterTHEN994
Then994:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then995
                  jmp  AfterTHEN995
Then995:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then996
                  jmp  AfterTHEN996
Then996:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then997
                  jmp  AfterTHEN997
Then997:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then998
                  jmp  AfterTHEN998
Then998:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then999
                  jmp  AfterTHEN999
Then999:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then1000
                  jmp  AfterTHEN1000
Then1000:
                  mov  AX,a
                 push  AX
                  mov  AX,0
                  pop  BX
                  cmp  BX,AX
                   je  Then1001
                  jmp  AfterTHEN1001
Then1001:
