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
                    j  dw  00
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
                  mov  AX,3
                  pop  BX
                  sub  AX,BX
                  mov  CX,AX
                  inc  CX
                  cmp  CX,1
                  jge  For1
                  jmp  EndFor1
For1:
                 push  CX
                  mov  AX,1
                  mov  j,AX
                 push  AX
                  mov  AX,3
                  pop  BX
                  sub  AX,BX
                  mov  CX,AX
                  inc  CX
                  cmp  CX,1
                  jge  For2
                  jmp  EndFor2
For2:
                 push  CX
                  mov  AX,s
                 push  AX
                  mov  AX,i
                 push  AX
                  mov  AX,j
                  pop  BX
                  mov  DX,BX
                  mov  BX,AX
                  mov  AX,DX
                  mov  DX,0
                  cmp  BX,0
                  jne  CoolJmp1
                  jmp  EndPrg
CoolJmp1:
                  div  BX
                  pop  BX
                  add  AX,BX
                  mov  s,AX

                  inc  j
                  pop  CX
                 loop  CoolJmp2
                  jmp  EndFor2
CoolJmp2:
                  jmp  For2
EndFor2:
                  inc  i
                  pop  CX
                 loop  CoolJmp3
                  jmp  EndFor1
CoolJmp3:
                  jmp  For1
EndFor1:
EndPrg:           
                  mov  AX,4C00h
                  int  21h
                  ret
Begin            endp
CodeSg           ends
                  end Begin