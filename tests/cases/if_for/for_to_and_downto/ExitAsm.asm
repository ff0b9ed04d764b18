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
                    i  dw  00
                    b  db  0
                    s  dw  00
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

                  mov  AX,1
                  mov  i,AX
                 push  AX
                  mov  AX,10
                  pop  BX
                  sub  AX,BX
                  mov  CX,AX
                  inc  CX
                  cmp  CX,1
                  jge  For1
                  jmp  EndFor1
For1:
                 push  CX
                  mov  AX,s
                 push  AX
                  mov  AX,i
                  pop  BX
                  add  AX,BX
                  mov  s,AX

                  inc  i
                  pop  CX
                 loop  CoolJmp1
                  jmp  EndFor1
CoolJmp1:
                  jmp  For1
EndFor1:
                  mov  AX,10
                  mov  b,AL
                 push  AX
                  mov  AX,1
                  pop  BX
                  sub  BX,AX
                  mov  CX,BX
                  inc  CX
                  cmp  CX,1
                  jge  For2
                  jmp  EndFor2
For2:
                 push  CX
                  mov  AX,s
                 push  AX
                  xor  AX,AX
                  mov  AL,b
                  pop  BX
                  sub  BX,AX
                  mov  AX,BX
                  mov  s,AX

                  dec  b
                  pop  CX
                 loop  CoolJmp2
                  jmp  EndFor2
CoolJmp2:
                  jmp  For2
EndFor2:
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin